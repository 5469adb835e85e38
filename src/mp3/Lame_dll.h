#pragma once

// The encoder library's calling interface, in the form the compression component was written
// for: a configuration record, a stream handle and five calls. Implemented over libmp3lame;
// lame.h stays inside Lame_dll.cpp because its unscoped enumerators clash with our own.

#include <cstdint>

using BE_ERR = uint32_t;

constexpr BE_ERR BE_ERR_SUCCESSFUL = 0;
constexpr BE_ERR BE_ERR_INVALID_FORMAT = 1;             // record of another kind or version
constexpr BE_ERR BE_ERR_INVALID_FORMAT_PARAMETERS = 2;  // the library refused the settings
constexpr BE_ERR BE_ERR_NO_MORE_HANDLES = 3;            // no memory for another stream
constexpr BE_ERR BE_ERR_INVALID_HANDLE = 4;
constexpr BE_ERR BE_ERR_BUFFER_TOO_SMALL = 5;

// The only record form this layer accepts: the LAME one, structure version 1.
constexpr uint32_t BE_CONFIG_LAME = 256;
constexpr uint32_t BE_CONFIG_VERSION = 1;

// Channel modes as the record carries them; the same numbers as TLameMode.
constexpr int32_t BE_MP3_MODE_STEREO = 0;
constexpr int32_t BE_MP3_MODE_JSTEREO = 1;
constexpr int32_t BE_MP3_MODE_DUALCHANNEL = 2;
constexpr int32_t BE_MP3_MODE_MONO = 3;

constexpr uint32_t MPEG1 = 1;

enum MPEG_QUALITY : int32_t {
  NORMAL_QUALITY = 0,
  LOW_QUALITY = 1,
  HIGH_QUALITY = 2,
  VOICE_QUALITY = 3,
};

// Booleans are 32-bit; the component writes true as all bits set (-1), the layer takes any
// non-zero value as true.
using BE_BOOL = int32_t;

#pragma pack(push, 1)
// The configuration of one encoding stream. Every field is read by beInitStream; the
// reserved bytes must stay zero.
struct BE_CONFIG {
  uint32_t dwConfig;         // BE_CONFIG_LAME
  uint32_t dwStructVersion;  // BE_CONFIG_VERSION
  uint32_t dwStructSize;     // sizeof(BE_CONFIG)
  uint32_t dwSampleRate;     // input rate, Hz
  uint32_t dwReSampleRate;   // output rate, Hz; 0 = the input's rate
  int32_t nMode;             // BE_MP3_MODE_*; MONO takes one input channel, the others two
  uint32_t dwBitrate;        // kbit/s: the constant rate, or the VBR minimum
  uint32_t dwMaxBitrate;     // kbit/s: the VBR maximum
  MPEG_QUALITY nQuality;
  uint32_t dwMpegVersion;  // MPEG1
  uint32_t dwPsyModel;
  uint32_t dwEmphasis;  // 0 none, 1 50/15 µs, 3 CCITT J.17
  BE_BOOL bPrivate;
  BE_BOOL bCRC;
  BE_BOOL bCopyright;
  BE_BOOL bOriginal;
  BE_BOOL bWriteVBRHeader;
  BE_BOOL bEnableVBR;
  int32_t nVBRQuality;  // 0 (best) to 9
  uint8_t btReserved[255];
};

// What beVersion fills. Only the first four bytes are promised to callers.
struct BE_VERSION {
  uint8_t byDLLMajorVersion;  // this layer
  uint8_t byDLLMinorVersion;
  uint8_t byMajorVersion;  // the LAME library
  uint8_t byMinorVersion;
  uint8_t byAlphaLevel;
  uint8_t byBetaLevel;
  char zLibraryVersion[64];  // the library's own version text, zero-terminated
  uint8_t btReserved[122];
};
#pragma pack(pop)

static_assert(sizeof(BE_CONFIG) == 331, "the record is 331 bytes, packed");
static_assert(sizeof(BE_VERSION) == 192);

struct BeStream;
using HBE_STREAM = BeStream*;

void beVersion(BE_VERSION* pbeVersion);
// Our own: the LAME library's own version text, "3.100".
const char* lameLibraryVersion();

// Opens a stream. *dwSamples: how many 16-bit values one chunk is built from (one MPEG frame
// of every channel); *dwBufferSize: the output bytes one chunk of that size can produce.
BE_ERR beInitStream(const BE_CONFIG* pbeConfig, uint32_t* dwSamples, uint32_t* dwBufferSize,
                    HBE_STREAM* phbeStream);

// Encodes nSamples 16-bit values (interleaved when the stream has two channels). pOutput
// must hold beOutputBufferSize(nSamples) bytes; *pdwOutput gets the bytes produced.
BE_ERR beEncodeChunk(HBE_STREAM hbeStream, uint32_t nSamples, const int16_t* pSamples,
                     uint8_t* pOutput, uint32_t* pdwOutput);

// Flushes the last frames; pOutput must hold the *dwBufferSize beInitStream returned.
BE_ERR beDeinitStream(HBE_STREAM hbeStream, uint8_t* pOutput, uint32_t* pdwOutput);

// After beDeinitStream: the finished VBR header frame, which replaces the placeholder the
// stream wrote as its first frame (the first bytes it produced). *pdwOutput is 0 when the
// record asked for no header.
BE_ERR beGetVBRHeaderFrame(HBE_STREAM hbeStream, uint8_t* pOutput, uint32_t dwBufferSize,
                           uint32_t* pdwOutput);

BE_ERR beCloseStream(HBE_STREAM hbeStream);

// LAME's bound on the output of one call: 1.25 bytes a sample plus 7200, for nSamples
// 16-bit values.
uint32_t beOutputBufferSize(uint32_t nSamples);

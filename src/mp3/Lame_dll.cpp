#include "mp3/Lame_dll.h"

#include <lame.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

struct BeStream {
  lame_global_flags* gfp = nullptr;
  int channels = 2;
  uint32_t bufferSize = 0;  // bytes beDeinitStream may write into its caller's buffer
};

namespace {

// The version of this layer itself (the record's "DLL" version).
constexpr uint8_t kLayerMajor = 1;
constexpr uint8_t kLayerMinor = 0;

bool isMpeg1Rate(uint32_t rate) { return rate == 32000 || rate == 44100 || rate == 48000; }

// LAME reports through printf-style callbacks that write to stderr; a library inside a
// windowed program keeps quiet.
void silent(const char*, va_list) {}

BE_ERR encodeResult(int r) {
  if (r >= 0) return BE_ERR_SUCCESSFUL;
  return r == -1 ? BE_ERR_BUFFER_TOO_SMALL : BE_ERR_INVALID_FORMAT_PARAMETERS;
}

}  // namespace

uint32_t beOutputBufferSize(uint32_t nSamples) { return nSamples + nSamples / 4 + 7200; }

void beVersion(BE_VERSION* pbeVersion) {
  if (!pbeVersion) return;
  std::memset(pbeVersion, 0, sizeof(*pbeVersion));
  lame_version_t v{};
  get_lame_version_numerical(&v);
  pbeVersion->byDLLMajorVersion = kLayerMajor;
  pbeVersion->byDLLMinorVersion = kLayerMinor;
  pbeVersion->byMajorVersion = static_cast<uint8_t>(v.major);
  pbeVersion->byMinorVersion = static_cast<uint8_t>(v.minor);
  pbeVersion->byAlphaLevel = static_cast<uint8_t>(v.alpha);
  pbeVersion->byBetaLevel = static_cast<uint8_t>(v.beta);
  std::snprintf(pbeVersion->zLibraryVersion, sizeof(pbeVersion->zLibraryVersion), "%s",
                get_lame_version());
}

BE_ERR beInitStream(const BE_CONFIG* pbeConfig, uint32_t* dwSamples, uint32_t* dwBufferSize,
                    HBE_STREAM* phbeStream) {
  if (!pbeConfig || !dwSamples || !dwBufferSize || !phbeStream) return BE_ERR_INVALID_FORMAT;
  *phbeStream = nullptr;
  const BE_CONFIG& c = *pbeConfig;
  if (c.dwConfig != BE_CONFIG_LAME || c.dwStructVersion < BE_CONFIG_VERSION ||
      c.dwStructSize < sizeof(BE_CONFIG))
    return BE_ERR_INVALID_FORMAT;
  if (c.nMode < BE_MP3_MODE_STEREO || c.nMode > BE_MP3_MODE_MONO || c.dwSampleRate == 0)
    return BE_ERR_INVALID_FORMAT_PARAMETERS;

  // LAME has no MPEG version setting: it takes the version from the output rate, and left to
  // itself it lowers the rate (and with it the version) at low bitrates and VBR qualities,
  // rewriting the VBR quality on the way. The output therefore stays at the input's rate
  // unless a resample rate is given, and MPEG-1 is refused for a rate MPEG-1 does not have.
  const uint32_t outRate = c.dwReSampleRate ? c.dwReSampleRate : c.dwSampleRate;
  if (c.dwMpegVersion == MPEG1 && !isMpeg1Rate(outRate)) return BE_ERR_INVALID_FORMAT_PARAMETERS;

  auto stream = new (std::nothrow) BeStream;
  if (!stream) return BE_ERR_NO_MORE_HANDLES;
  stream->gfp = lame_init();
  if (!stream->gfp) {
    delete stream;
    return BE_ERR_NO_MORE_HANDLES;
  }
  lame_global_flags* g = stream->gfp;
  lame_set_errorf(g, silent);
  lame_set_debugf(g, silent);
  lame_set_msgf(g, silent);

  stream->channels = c.nMode == BE_MP3_MODE_MONO ? 1 : 2;
  lame_set_num_channels(g, stream->channels);
  lame_set_in_samplerate(g, static_cast<int>(c.dwSampleRate));
  lame_set_out_samplerate(g, static_cast<int>(outRate));
  lame_set_mode(g, static_cast<MPEG_mode>(c.nMode));

  // NORMAL leaves LAME's own default (the one its command line uses without -q).
  switch (c.nQuality) {
    case LOW_QUALITY:
      lame_set_quality(g, 7);
      break;
    case HIGH_QUALITY:
      lame_set_quality(g, 2);
      break;
    case VOICE_QUALITY:
      lame_set_quality(g, 5);
      break;
    default:
      break;
  }
  // dwPsyModel: LAME has a single psychoacoustic model, so the field selects nothing.

  if (c.bEnableVBR) {
    lame_set_VBR(g, vbr_default);
    lame_set_VBR_q(g, c.nVBRQuality);
    lame_set_VBR_min_bitrate_kbps(g, static_cast<int>(c.dwBitrate));
    lame_set_VBR_max_bitrate_kbps(g, static_cast<int>(c.dwMaxBitrate));
  } else {
    lame_set_VBR(g, vbr_off);
    lame_set_brate(g, static_cast<int>(c.dwBitrate));
  }
  lame_set_error_protection(g, c.bCRC != 0);
  lame_set_extension(g, c.bPrivate != 0);
  lame_set_copyright(g, c.bCopyright != 0);
  lame_set_original(g, c.bOriginal != 0);  // LAME's own default is set
  lame_set_emphasis(g, static_cast<int>(c.dwEmphasis));
  lame_set_bWriteVbrTag(g, c.bWriteVBRHeader != 0);

  if (lame_init_params(g) < 0) {
    lame_close(g);
    delete stream;
    return BE_ERR_INVALID_FORMAT_PARAMETERS;
  }
  *dwSamples = static_cast<uint32_t>(lame_get_framesize(g) * stream->channels);
  stream->bufferSize = beOutputBufferSize(*dwSamples);
  *dwBufferSize = stream->bufferSize;
  *phbeStream = stream;
  return BE_ERR_SUCCESSFUL;
}

BE_ERR beEncodeChunk(HBE_STREAM hbeStream, uint32_t nSamples, const int16_t* pSamples,
                     uint8_t* pOutput, uint32_t* pdwOutput) {
  if (!hbeStream || !pdwOutput) return BE_ERR_INVALID_HANDLE;
  *pdwOutput = 0;
  const int frames = static_cast<int>(nSamples / hbeStream->channels);
  // LAME keeps its input unchanged; its prototypes only lack the const.
  auto* pcm = const_cast<short*>(reinterpret_cast<const short*>(pSamples));
  const int outSize = static_cast<int>(beOutputBufferSize(nSamples));
  const int r = hbeStream->channels == 2
                    ? lame_encode_buffer_interleaved(hbeStream->gfp, pcm, frames, pOutput, outSize)
                    : lame_encode_buffer(hbeStream->gfp, pcm, nullptr, frames, pOutput, outSize);
  if (r > 0) *pdwOutput = static_cast<uint32_t>(r);
  return encodeResult(r);
}

BE_ERR beDeinitStream(HBE_STREAM hbeStream, uint8_t* pOutput, uint32_t* pdwOutput) {
  if (!hbeStream || !pdwOutput) return BE_ERR_INVALID_HANDLE;
  *pdwOutput = 0;
  const int r = lame_encode_flush(hbeStream->gfp, pOutput, static_cast<int>(hbeStream->bufferSize));
  if (r > 0) *pdwOutput = static_cast<uint32_t>(r);
  return encodeResult(r);
}

BE_ERR beGetVBRHeaderFrame(HBE_STREAM hbeStream, uint8_t* pOutput, uint32_t dwBufferSize,
                           uint32_t* pdwOutput) {
  if (!hbeStream || !pdwOutput) return BE_ERR_INVALID_HANDLE;
  *pdwOutput = 0;
  if (!lame_get_bWriteVbrTag(hbeStream->gfp)) return BE_ERR_SUCCESSFUL;
  const size_t n = lame_get_lametag_frame(hbeStream->gfp, pOutput, dwBufferSize);
  if (n > dwBufferSize) return BE_ERR_BUFFER_TOO_SMALL;
  *pdwOutput = static_cast<uint32_t>(n);
  return BE_ERR_SUCCESSFUL;
}

BE_ERR beCloseStream(HBE_STREAM hbeStream) {
  if (!hbeStream) return BE_ERR_INVALID_HANDLE;
  lame_close(hbeStream->gfp);
  delete hbeStream;
  return BE_ERR_SUCCESSFUL;
}

const char* lameLibraryVersion() { return get_lame_version(); }

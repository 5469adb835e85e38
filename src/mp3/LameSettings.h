#pragma once

#include <QString>
#include <array>
#include <cstdint>

class IniFile;
class TLameCoder;

// The ten quality steps of the encoder settings, indexed by position 0 to 9.
constexpr int kQualityPositions = 10;
extern const std::array<QString, kQualityPositions> BitrateTexts;       // "64" ... "320"
extern const std::array<QString, kQualityPositions> VBRTexts;           // "QMIN" ... "QMAX"
extern const std::array<uint32_t, kQualityPositions> kQualityBitrates;  // kbit/s
extern const std::array<int32_t, kQualityPositions> kQualityVBRLevels;  // LAME VBR quality

// A position brought into 0 to 9 (the nearer end).
int clampQualityPosition(int position);

// The choice kept in section "MP3 encoder" of the settings file. BTR and VBR are the two
// radio buttons: at most one is on, and neither on means constant bitrate.
struct LameSettings {
  bool btr = true;
  bool vbr = false;
  int quality = 2;  // position 0 to 9
  bool deleteWavs = true;
  // ID3v1 holds Windows-1251 only, which readers outside Windows show garbled; ID3v2 (UTF-16)
  // is what they read, so a new settings file gets both.
  bool id3v1 = true;
  bool id3v2 = true;
  // LAME's Info tag in the first frame with constant bitrate too (with variable bitrate the
  // VBR header is always written): it records the encoder's delay and padding, which gapless
  // players trim. Set in the file only.
  bool infoTag = true;
  // Files compressed at once; 0 = as many as the machine has cores. Set in the file (or by
  // the command line for a run): the dialog neither shows nor writes it.
  int threads = 0;

  uint32_t SelectedBitrate() const { return kQualityBitrates[clampQualityPosition(quality)]; }
  int32_t SelectedVBRQuality() const { return kQualityVBRLevels[clampQualityPosition(quality)]; }
  bool VBRSelected() const { return vbr; }
  // "MP3 VBR Q+4 стерео" or "MP3 128kbit/s стерео".
  QString infoLine() const;
  // The info line for the run's log, which with variable bitrate also names what the step
  // sets: "MP3 VBR Q+4 стерео (качество LAME 5, не ниже 128 кбит/с)".
  QString logLine() const;
};

inline const QString kLameSection = QStringLiteral("MP3 encoder");

// The most files compressed at once: a disc holds at most 99 tracks, so more workers would
// never have one (and thousands cannot even be started).
inline constexpr int kMaxLameThreads = 99;
// "Threads" as the settings file or the command line gives it; false when it is no whole
// number from 0 to kMaxLameThreads.
bool parseLameThreads(const QString& text, int& threads);

// Reads the section (defaults for absent keys, and for a Threads parseLameThreads refuses).
// When both radio keys are true, VBR wins; the position is brought into 0 to 9.
LameSettings readLameSettings(const IniFile& ini);
// Writes the six keys; throws EIniFileError when the file cannot be written.
void writeLameSettings(IniFile& ini, const LameSettings& settings);
// Hands the choice to the encoder: Bitrate, VBRQuality, EnableVBR, the VBR or Info header
// (with VBR, or with InfoTag), Threads; every other setting of the encoder stays as it is.
void applyLameSettings(TLameCoder& coder, const LameSettings& settings);

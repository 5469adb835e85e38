/*
 * Holds the MP3 encoder choice between the settings file, the encoder and the texts shown to the
 * user. A single quality position indexes four parallel tables, so the label, bitrate and VBR
 * level of a step stay together. Reading goes through the key table and then settles the two mode
 * flags; applying passes the resolved numbers to the coder.
 */
#include "mp3/LameSettings.h"

#include <QCoreApplication>
#include <algorithm>

#include "base/IniTable.h"
#include "mp3/LameCoder.h"

const std::array<QString, kQualityPositions> BitrateTexts = {
    QStringLiteral("64"),  QStringLiteral("80"),  QStringLiteral("96"),  QStringLiteral("112"),
    QStringLiteral("128"), QStringLiteral("160"), QStringLiteral("192"), QStringLiteral("224"),
    QStringLiteral("256"), QStringLiteral("320")};
const std::array<QString, kQualityPositions> VBRTexts = {
    QStringLiteral("QMIN"), QStringLiteral("Q+1"), QStringLiteral("Q+2"), QStringLiteral("Q+3"),
    QStringLiteral("Q+4"),  QStringLiteral("Q+5"), QStringLiteral("Q+6"), QStringLiteral("Q+8"),
    QStringLiteral("Q+9"),  QStringLiteral("QMAX")};
const std::array<uint32_t, kQualityPositions> kQualityBitrates = {64,  80,  96,  112, 128,
                                                                  160, 192, 224, 256, 320};
// Runs downwards because LAME counts 0 as the best VBR quality: position 2 gives level 7 and 96
// kbit/s, position 9 gives level 0 and 320.
const std::array<int32_t, kQualityPositions> kQualityVBRLevels = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// Keeps table indexing in bounds, since the quality field is a plain int that code can set freely:
// -1 becomes 0, 12 becomes 9.
int clampQualityPosition(int position) { return std::clamp(position, 0, kQualityPositions - 1); }

QString LameSettings::infoLine() const {
  const int p = clampQualityPosition(quality);
  if (vbr) return QCoreApplication::translate("LameSettings", "MP3 VBR %1 стерео").arg(VBRTexts[p]);
  return QCoreApplication::translate("LameSettings", "MP3 %1kbit/s стерео").arg(BitrateTexts[p]);
}

QString LameSettings::logLine() const {
  if (!vbr) return infoLine();
  return QCoreApplication::translate("LameSettings",
                                     "%1 (качество LAME %2, не ниже %3\u00a0кбит/с)")
      .arg(infoLine())
      .arg(SelectedVBRQuality())
      .arg(SelectedBitrate());
}

namespace {

const IniTable<LameSettings> kKeys = {
    iniBool(QStringLiteral("BTR"), &LameSettings::btr),
    iniBool(QStringLiteral("VBR"), &LameSettings::vbr),
    iniInt(QStringLiteral("Quality"), &LameSettings::quality,
           {.low = 0, .high = kQualityPositions - 1}),
    iniBool(QStringLiteral("DeleteWavs"), &LameSettings::deleteWavs),
    iniBool(QStringLiteral("ID3v1"), &LameSettings::id3v1),
    iniBool(QStringLiteral("ID3v2"), &LameSettings::id3v2),
    // The dialog neither shows nor writes these.
    readOnly(
        iniInt(QStringLiteral("Threads"), &LameSettings::threads, {.parse = parseLameThreads})),
    readOnly(iniBool(QStringLiteral("InfoTag"), &LameSettings::infoTag)),
};

}  // namespace

LameSettings readLameSettings(const IniFile& ini) {
  LameSettings s = kKeys.read(ini, kLameSection);
  // btr defaults to true, so a file holding only a true VBR key would otherwise leave both flags
  // on.
  if (s.vbr) s.btr = false;
  return s;
}

bool parseLameThreads(const QString& text, int& threads) {
  int n = 0;
  // Parsing into a local leaves the caller's value untouched on refusal; 0 and 99 pass, -1 and 100
  // do not.
  if (!parseIniInteger(text, n) || n < 0 || n > kMaxLameThreads) return false;
  threads = n;
  return true;
}

void writeLameSettings(IniFile& ini, const LameSettings& s) { kKeys.write(ini, kLameSection, s); }

void applyLameSettings(TLameCoder& coder, const LameSettings& s) {
  // Set in both modes, because with VBR this bitrate is the lower limit.
  coder.SetBitrate(s.SelectedBitrate());
  coder.SetVBRQuality(s.SelectedVBRQuality());
  coder.SetEnableVBR(s.VBRSelected());
  coder.SetWriteVBRHeader(s.VBRSelected() || s.infoTag);
  coder.SetThreads(s.threads);
}

// The album's cover against loopback MusicBrainz and Cover Art Archive services: fetched for the
// release the names came from, or the user's own, stored as cover.jpg and in every format's
// tags as independent readers see them; hostile covers refused with a message, nothing written.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include "cd/BASSCD.h"
#include "cli/CliRunner.h"
#include "support/CoverArtServer.h"
#include "support/LoopbackProcess.h"
#include "support/MusicBrainzServer.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

using namespace MbJson;

namespace {

// Far beyond the cap and anything the sockets between could hold.
constexpr qint64 kHuge = 64 << 20;

const QString kRelease = QStringLiteral("0a1b2c3d-0000-4000-8000-000000000001");

// A small PNG whose header says it is 30000 × 30000 pixels: a decompression bomb.
QByteArray bombPng() {
  QByteArray png = imageBytes(8, 8, "PNG");
  qToBigEndian<quint32>(30000, png.data() + 16);
  qToBigEndian<quint32>(30000, png.data() + 20);
  // The IHDR chunk's CRC-32 over its type and data.
  quint32 crc = 0xFFFFFFFF;
  for (int i = 12; i < 29; ++i) {
    crc ^= static_cast<quint8>(png[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  qToBigEndian<quint32>(~crc, png.data() + 29);
  return png;
}

class CliCover : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mb.start()) GTEST_SKIP() << mb.error().toStdString();
    if (!caa.start()) GTEST_SKIP() << caa.error.toStdString();
    ASSERT_TRUE(disc.make({{true, sinePcm(44100 * 2, 1000)}, {true, sinePcm(44100 * 3, 1000)}}));
    const QString id = BASS_CD_GetID(0, BASS_CDID_MUSICBRAINZ);
    QJsonObject album = release(
        QStringLiteral("Группа крови"), credit({QStringLiteral("Кино"), {}}),
        QStringLiteral("1988"), QStringLiteral("SU"),
        {medium(
            1, {track(1, QStringLiteral("Первая"), 2000), track(2, QStringLiteral("Вторая"), 3000)},
            {id})});
    album.insert(QStringLiteral("id"), kRelease);
    mb.setReply(id, reply({album}));
    ASSERT_TRUE(writeFileBytes(settings(), QStringLiteral("[Lookup]\nSource=musicbrainz\n"
                                                          "[MusicBrainz]\nServer=%1\n"
                                                          "[Cover]\nServer=%2\n"
                                                          "[Output]\nMP3=1\nFLAC=1\nOpus=1\n"
                                                          "[Loudness]\nEnabled=0\n"
                                                          "[AccurateRip]\nEnabled=0\n")
                                               .arg(mb.url(), caa.url())
                                               .toUtf8()));
  }
  QString settings() const { return disc.dir.filePath(QStringLiteral("velkor.ini")); }
  CliResult rip(const QStringList& more = {}) {
    return runCli(QStringList{QStringLiteral("rip"), QStringLiteral("--image"), disc.cuePath,
                              QStringLiteral("--out"), out.path(), QStringLiteral("--settings"),
                              settings(), QStringLiteral("--lookup"),
                              QStringLiteral("--no-process")} +
                  more);
  }
  QString album(const QString& name) const {
    return out.filePath(QStringLiteral("Кино - Группа крови/") + name);
  }
  // Every file of every format holds cover, and only it.
  void expectEmbedded(const QByteArray& cover) {
    for (const char* name : {"01 - Первая", "02 - Вторая"})
      for (const char* ext : {".mp3", ".flac", ".opus"}) {
        const QString path = album(QString::fromUtf8(name) + QLatin1String(ext));
        const QList<QByteArray> pictures = picturesOf(path);
        EXPECT_EQ(pictures, cover.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{cover})
            << path.toStdString();
      }
  }

  MusicBrainzServer mb;
  CoverArtServer caa;
  TestDisc disc;
  QTemporaryDir out;
};

}  // namespace

TEST_F(CliCover, TheReleasesFrontCoverScaledInTheFolderAndInEveryFileOfEveryFormat) {
  caa.put(kRelease + QStringLiteral(".image"), imageBytes(1600, 1200, "PNG"));
  CliResult r = rip();
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
  const QByteArray cover = readFileBytes(album(QStringLiteral("cover.jpg")));
  ASSERT_TRUE(cover.startsWith("\xFF\xD8\xFF")) << "stored as JPEG";
  EXPECT_EQ(QImage::fromData(cover).size(), QSize(1000, 750)) << "[Cover] MaxSize";
  expectEmbedded(cover);
  EXPECT_EQ(caa.log().front().value(QStringLiteral("path")).toString(),
            QStringLiteral("/release/") + kRelease + QStringLiteral("/front"));

  // The user's own JPEG, small enough, is stored as it is, and no server is asked.
  const QByteArray own = imageBytes(300, 300, "JPEG");
  const QString ownPath = disc.dir.filePath(QStringLiteral("own.jpg"));
  ASSERT_TRUE(writeFileBytes(ownPath, own));
  const qsizetype asked = caa.log().size();
  r = rip({QStringLiteral("--cover"), ownPath});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(readFileBytes(album(QStringLiteral("cover.jpg"))), own);
  expectEmbedded(own);
  EXPECT_EQ(caa.log().size(), asked);
}

TEST_F(CliCover, HostileCoversAreRefusedWithAMessageAndNothingIsWritten) {
  const struct {
    const char* what;
    const char* file;  // under the release id; empty: --cover with the bytes
    QByteArray bytes;
    QString why;  // the report's line: the cover not written, and why
  } cases[] = {
      {"huge", ".huge", QByteArray::number(kHuge), tx("обложка больше 8\u00a0МБ")},
      {"not an image", ".image", "<html>no</html>", tx("обложка не в формате JPEG или PNG")},
      {"decompression bomb", ".image", bombPng(), tx("обложка слишком велика или повреждена")},
      {"redirect loop", ".loop", "", tx("обложка не получена: %1").arg(QString())},
      {"own file, not an image", "", "GIF89a", tx("обложка не в формате JPEG или PNG")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(caa.dir.filePath(QStringLiteral("images"))).removeRecursively();
    QDir(caa.dir.path()).mkdir(QStringLiteral("images"));
    QStringList more;
    if (*c.file) {
      caa.put(kRelease + QLatin1String(c.file), c.bytes);
    } else {
      const QString own = disc.dir.filePath(QStringLiteral("own.gif"));
      ASSERT_TRUE(writeFileBytes(own, c.bytes));
      more = {QStringLiteral("--cover"), own};
    }
    QDir(out.path()).removeRecursively();
    const CliResult r = rip(more);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(tx("Обложка не записана: %1").arg(c.why))) << r.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(album(QStringLiteral("cover.jpg"))));
    expectEmbedded({});
  }
  // The huge image was never read whole: the client stopped reading at the cap.
  qint64 sent = -1;
  for (const QJsonObject& o : caa.log())
    sent = std::max(sent, o.value(QStringLiteral("sent")).toInteger(-1));
  EXPECT_GT(sent, 0);
  EXPECT_LT(sent, kHuge);
}

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "base/Translations.h"

namespace {

// One text of a catalogue, as the sources ask for it.
struct Message {
  QString context, source, comment;
  bool numerus = false;
};

QList<Message> catalogueMessages(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QList<Message> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      messages.append({context, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")});
    } else if (xml.name() == QLatin1String("source")) {
      messages.last().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      messages.last().comment = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// Every text of the messages as shown now, plural ones for counts of each Russian form.
QStringList shownTexts(const QList<Message>& messages) {
  QStringList texts;
  for (const Message& m : messages) {
    const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                     comment = m.comment.toUtf8();
    const char* disambiguation = m.comment.isEmpty() ? nullptr : comment.constData();
    if (!m.numerus) {
      texts << QCoreApplication::translate(context, source, disambiguation);
      continue;
    }
    for (int n : {1, 3, 5, 11, 21})
      texts << QCoreApplication::translate(context, source, disambiguation, n);
  }
  return texts;
}

QString translatePlatform(const char* text) {
  return QCoreApplication::translate("QPlatformTheme", text);
}

// A text with a count, whose Russian forms the Russian catalogue holds.
const char* const kSeveralFiles =
    "образ диска %1: лист называет %n файлов, а открывается только образ из одного файла BINARY";

// The tests run in Russian; each test here puts it back however it ends.
struct RussianAfterwards {
  ~RussianAfterwards() { installTranslations(*QCoreApplication::instance(), "ru"); }
};

}  // namespace

TEST(Translations, RussianPicksThePluralFormOfEachCount) {
  ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), "ru"));
  const struct {
    int n;
    const char* files;
  } cases[] = {
      {1, "1 файл"},   {21, "21 файл"},   {2, "2 файла"},    {34, "34 файла"},    {5, "5 файлов"},
      {0, "0 файлов"}, {11, "11 файлов"}, {12, "12 файлов"}, {111, "111 файлов"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QCoreApplication::translate("CueSheet", kSeveralFiles, nullptr, c.n),
              QStringLiteral("образ диска %1: лист называет %2, а открывается только образ из "
                             "одного файла BINARY")
                  .arg("%1", QString::fromUtf8(c.files)))
        << c.n;
  EXPECT_EQ(translatePlatform("&Yes"), QStringLiteral("&Да")) << "Qt's own catalogue";
}

TEST(Translations, TheEnglishCatalogueAsBuiltChangesNoText) {
  RussianAfterwards restore;
  const QList<Message> messages =
      catalogueMessages(QStringLiteral(VELKOR_TRANSLATIONS_DIR "/velkor_en.ts"));
  ASSERT_GT(messages.size(), 100);
  ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), "ru"));
  const QStringList russian = shownTexts(messages);

  ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), "en"));
  EXPECT_EQ(shownTexts(messages), russian);
  EXPECT_EQ(translatePlatform("&Yes"), QStringLiteral("&Yes")) << "Qt's Russian catalogue left";
}

TEST(Translations, ALanguageWithoutCatalogueShowsTheSourceTexts) {
  RussianAfterwards restore;
  EXPECT_FALSE(installTranslations(*QCoreApplication::instance(), "xx"));
  EXPECT_EQ(QCoreApplication::translate("CueSheet", kSeveralFiles, nullptr, 2),
            QStringLiteral("образ диска %1: лист называет 2 файла, а открывается только образ из "
                           "одного файла BINARY"));
}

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

// The tests run in Russian; each test here puts it back however it ends.
struct RussianAfterwards {
  ~RussianAfterwards() { installTranslations(*QCoreApplication::instance(), "ru"); }
};

}  // namespace

TEST(Translations, RussianPicksThePluralFormOfEachCount) {
  ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), "ru"));
  const struct {
    int n;
    const char* text;
  } cases[] = {
      {1, "не совпадает (в базе 1 вариант)"},       {21, "не совпадает (в базе 21 вариант)"},
      {2, "не совпадает (в базе 2 варианта)"},      {34, "не совпадает (в базе 34 варианта)"},
      {5, "не совпадает (в базе 5 вариантов)"},     {0, "не совпадает (в базе 0 вариантов)"},
      {11, "не совпадает (в базе 11 вариантов)"},   {12, "не совпадает (в базе 12 вариантов)"},
      {111, "не совпадает (в базе 111 вариантов)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QCoreApplication::translate("AccurateRip", "не совпадает (в базе %n вариантов)",
                                          nullptr, c.n),
              QString::fromUtf8(c.text))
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
  EXPECT_EQ(
      QCoreApplication::translate("AccurateRip", "не совпадает (в базе %n вариантов)", nullptr, 2),
      QStringLiteral("не совпадает (в базе 2 варианта)"));
}

/*
 * Parses Qt translation catalogues and looks up what a source text becomes in the language under
 * test. From the English catalogue it builds an index of source texts to the contexts holding
 * them; tx without a context takes its contexts from there and then goes through
 * QCoreApplication::translate. The application's translators must therefore be installed first, or
 * the source text comes back untranslated. The index is built on first use and kept for the rest
 * of the process.
 */
#include "support/ShownText.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

QList<CatalogueMessage> catalogueMessages(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QList<CatalogueMessage> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      // A context's name precedes its messages in the file, so the last name read belongs to the
      // messages that follow.
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      // Appended at the start tag, so that the source and comment elements nested in the message
      // can fill in the last entry.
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

QString testLanguage() {
  const QString language = qEnvironmentVariable("VELKOR_TEST_LANGUAGE");
  return language.isEmpty() ? QStringLiteral("ru") : language;
}

namespace {

// The contexts that hold each source text, from the English catalogue (every catalogue but
// the Russian one holds every text).
const QMultiHash<QString, QString>& contextsOfTexts() {
  static const QMultiHash<QString, QString> contexts = [] {
    QMultiHash<QString, QString> found;
    for (const CatalogueMessage& m :
         catalogueMessages(QStringLiteral(VELKOR_TRANSLATIONS_DIR "/velkor_en.ts")))
      found.insert(m.source, m.context);
    return found;
  }();
  return contexts;
}

}  // namespace

QString tx(const char* context, const char* source, int n) {
  return QCoreApplication::translate(context, source, nullptr, n);
}

QString tx(const char* source, int n) {
  const QList<QString> contexts = contextsOfTexts().values(QString::fromUtf8(source));
  if (contexts.isEmpty()) {
    // ADD_FAILURE marks the test as failed without ending it, so a text must still be returned.
    ADD_FAILURE() << "not a text of the program: " << source;
    return QString::fromUtf8(source);
  }
  const QString shown = tx(contexts.first().toUtf8().constData(), source, n);
  for (const QString& context : contexts) {
    if (tx(context.toUtf8().constData(), source, n) != shown)
      ADD_FAILURE() << "contexts translate it differently, name one: " << source;
  }
  return shown;
}

/*
 * Turns a Qt .ts file into a flat list of messages in one forward pass over the XML. The context
 * name and the message under construction are carried along from element to element. A message
 * joins the list when its translation element is met, so source and comment have to stand before
 * it.
 */
#include "tskatalog.h"

#include <QFile>
#include <QXmlStreamReader>

namespace TsKatalog {

Katalog lies(const QString &pfad)
{
    Katalog k;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        k.fehler = "nicht lesbar: " + pfad;
        return k;
    }
    QXmlStreamReader xml(&f);
    QString kontext;
    Eintrag e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            k.sprache = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("context")) {
            kontext.clear();
        } else if (name == QLatin1String("name")) {
            kontext = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Replaces the whole entry, so that a comment or type of the previous message cannot
            // stick to one that has none.
            e = Eintrag{kontext, {}, {}, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            e.quelle = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            e.kommentar = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            e.typ = xml.attributes().value("type").toString();
            // A plural translation holds its forms as child elements.
            e.uebersetzung = xml.readElementText(e.numerus ? QXmlStreamReader::IncludeChildElements
                                                           : QXmlStreamReader::ErrorOnUnexpectedElement);
            k.eintraege << e;
        }
    }
    // Entries read before the XML error stay in the list; a filled fehler is what tells a caller
    // that it is cut short.
    if (xml.hasError())
        k.fehler = xml.errorString();
    return k;
}

QString englisch()
{
    return QStringLiteral(KAVI_SOURCE_DIR "/translations/kavi_en_US.ts");
}

} // namespace TsKatalog

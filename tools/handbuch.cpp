// Renders the user manual from Markdown chapters into one PDF.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "Aufruf: kavi_handbuch ZIEL.pdf KAPITEL.md...\n";
        return 2;
    }
    QString markdown;
    for (int i = 2; i < args.size(); ++i) {
        QFile f(args.at(i));
        if (!f.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "nicht lesbar: " << args.at(i) << '\n';
            return 1;
        }
        markdown += QString::fromUtf8(f.readAll()) + "\n\n";
    }

    QPdfWriter pdf(args.at(1));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setResolution(96); // the layout measures fonts at screen resolution; keep the two alike
    pdf.setTitle(args.at(1).endsWith("Manual.pdf") ? "Kavi-Vivar Manual" : "Kavi-Vivar Anleitung");
    pdf.setCreator("Kavi-Vivar");

    QTextDocument doc;
    QFont schrift("DejaVu Sans");
    schrift.setPointSizeF(10.5);
    doc.setDefaultFont(schrift);
    doc.setMarkdown(markdown);
    // Page size in device pixels of the writer, so the text wraps at the printable width.
    doc.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    doc.print(&pdf);
    return QFile::exists(args.at(1)) ? 0 : 1;
}

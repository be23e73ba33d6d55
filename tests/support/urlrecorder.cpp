/*
 * Routes the file, http, https and mailto URLs that go through QDesktopServices into a list for as
 * long as the recorder lives.
 */
#include "urlrecorder.h"

#include <QDesktopServices>

namespace {
const char *const kSchemata[] = {"file", "http", "https", "mailto"};
}

UrlRecorder::UrlRecorder(QObject *parent)
    : QObject(parent)
{
    for (const char *s : kSchemata)
        QDesktopServices::setUrlHandler(s, this, "oeffnen");
}

UrlRecorder::~UrlRecorder()
{
    for (const char *s : kSchemata)
        QDesktopServices::unsetUrlHandler(s);
}

void UrlRecorder::oeffnen(const QUrl &url)
{
    urls << url;
}

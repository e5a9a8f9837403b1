#pragma once
// JSON written a piece at a time, byte for byte as QJsonDocument writes it in
// its compact form, so that a dump of texts millions of bytes long never holds
// them whole as Qt strings and JSON at once.
#include <QByteArray>
#include <QJsonValue>
#include <cstdio>
#include <string_view>

#include "runtime/text/SharedText.h"

namespace minaris::script {

// A value as QJsonDocument writes it, compact.
QByteArray compactJson(const QJsonValue& value);

// A code page 932 text as a JSON string, quotes included, converted and
// written a stretch at a time.
void writeJsonString(std::FILE* output, std::string_view cp932);
// The same of a shared text; one made on demand is made and written a
// stretch at a time, never whole.
void writeJsonText(std::FILE* output, const SharedText& text);

}  // namespace minaris::script

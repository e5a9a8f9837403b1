// minaris-make-form --source FILE.json --record OUT.bin --resources OUT.cpp [--depfile OUT.d]
//
// Turns a form source into its record and writes the resource table that
// carries the record, and the menus and images the source gives, inside the
// program. Outputs are rewritten only when their content changes, so an
// unchanged form costs no rebuild. The depfile, when asked for, names the
// image files read, so that a changed picture rebuilds the table too.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/RecordWriter.h"
#include "tools/FormSource.h"

namespace {

using minaris::forms::FormRecord;
using minaris::forms::RecordWriter;

struct Options {
    QString source;
    QString record;
    QString resources;
    QString depfile;
};

constexpr const char* usage =
    "usage: minaris-make-form --source FILE.json --record OUT.bin --resources OUT.cpp [--depfile OUT.d]";

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (flag == "--source")
            options.source = value;
        else if (flag == "--record")
            options.record = value;
        else if (flag == "--resources")
            options.resources = value;
        else if (flag == "--depfile")
            options.depfile = value;
        else
            return false;
    }
    return argc % 2 == 1 && !options.source.isEmpty() && !options.record.isEmpty() && !options.resources.isEmpty();
}

// Tells the runtime which format revision made the record.
std::vector<std::uint8_t> versionInfo()
{
    return RecordWriter(false).bytes({'Q', 'Z'}).int16(0).int16(5).int16(16).record();
}

std::string byteArray(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::string text = "alignas(4) static const unsigned char " + name + "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", bytes[i]);
        if (i > 0)
            text += (i % 16 == 0) ? ",\n    " : ",";
        text += hex;
    }
    return text + "};\n";
}

// A C++ string literal of the bytes: code page 932 names may hold any byte but
// zero. Octal escapes, as a hex escape would swallow a hex digit after it.
std::string stringLiteral(const std::string& bytes)
{
    std::string text = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            text += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            text += escape;
        }
    }
    return text + "\"";
}

std::string resourceEntry(const std::string& type, const std::string& name, int language, const std::string& array)
{
    return "    {\"" + type + "\", " + stringLiteral(name) + ", " + std::to_string(language) + ", " + array +
        ", sizeof " + array + "},\n";
}

std::string resourceSource(const FormRecord& form, const QString& sourcePath)
{
    const std::string sourceName = QFile::encodeName(QFileInfo(sourcePath).fileName()).toStdString();
    std::string text = "// Written by minaris-make-form from " + sourceName +
        "; edit the form source instead.\n"
        "#include \"runtime/Resources.h\"\n\n";
    text += byteArray("formRecord", form.bytes);
    text += byteArray("versionInfo", versionInfo());
    for (std::size_t i = 0; i < form.resources.size(); ++i)
        text += byteArray("resource" + std::to_string(i + 1), form.resources[i].bytes);
    text += "\nstatic const minaris::Resource resources[] = {\n";
    text += resourceEntry("RCDATA", form.name, form.language, "formRecord");
    text += resourceEntry("RCDATA", "QZ$VERSIONINFO", 1041, "versionInfo");
    for (std::size_t i = 0; i < form.resources.size(); ++i) {
        const minaris::forms::ProgramResource& resource = form.resources[i];
        text += resourceEntry(resource.type, resource.name, form.language, "resource" + std::to_string(i + 1));
    }
    text += "};\n\nstd::span<const minaris::Resource> minaris::programResources()\n{\n    return resources;\n}\n";
    return text;
}

// Make's rule syntax: blanks and '#' escaped, '$' doubled.
std::string makeName(const QString& path)
{
    std::string text;
    for (const char c : QFile::encodeName(path).toStdString()) {
        if (c == ' ' || c == '#')
            text += '\\';
        if (c == '$')
            text += '$';
        text += c;
    }
    return text;
}

std::string dependencies(const FormRecord& form, const Options& options)
{
    std::string text = makeName(options.record) + " " + makeName(options.resources) + ":";
    text += " " + makeName(QFileInfo(options.source).absoluteFilePath());
    for (const QString& file : form.files)
        text += " \\\n  " + makeName(file);
    return text + "\n";
}

bool sameContent(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

bool writeIfChanged(const QString& path, const QByteArray& content)
{
    if (sameContent(path, content))
        return true;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    std::fprintf(stderr, "minaris-make-form: %s: %s\n", QFile::encodeName(path).constData(),
                 file.errorString().toLocal8Bit().constData());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    const FormRecord form = minaris::forms::readFormSource(options.source);
    if (!form.ok()) {
        std::fprintf(stderr, "minaris-make-form: %s\n", form.error.c_str());
        return 1;
    }
    const QByteArray record(reinterpret_cast<const char*>(form.bytes.data()),
                            static_cast<qsizetype>(form.bytes.size()));
    const QByteArray table = QByteArray::fromStdString(resourceSource(form, options.source));
    if (!writeIfChanged(options.record, record) || !writeIfChanged(options.resources, table))
        return 1;
    if (!options.depfile.isEmpty() &&
        !writeIfChanged(options.depfile, QByteArray::fromStdString(dependencies(form, options))))
        return 1;
    return 0;
}

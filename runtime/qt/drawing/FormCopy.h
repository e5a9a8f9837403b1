#pragma once
// The copy commands of a form's system menu: the text screen as plain text,
// and the form's picture both as a bitmap and as a recorded picture (SVG), so
// that a paint program and a drawing program can each take the kind it reads.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace minaris {

class Form;

// The text screen's rows, each converted from code page 932, joined by "\n".
QString textScreenAsText(const Form& form);
// The picture at the size of the form's picture.
QImage pictureAsBitmap(const Form& form);
// The picture recorded as SVG drawing operations, at the size of the form's
// picture; empty when the SVG module is missing.
QByteArray pictureAsSvg(const Form& form);

// Replace the clipboard's contents.
void copyTextScreen(const Form& form);
void copyPicture(const Form& form);

}  // namespace minaris

#include "label.h"

#include "palette.h"

namespace {
// A caption breaks its line at each CR LF pair and nowhere else, so a lone CR or LF must not
// reach QLabel, which would break there too.
QString displayForm(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'\r' && i + 1 < caption.size() && caption.at(i + 1) == u'\n') {
            shown += QChar::LineSeparator;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            shown += u' ';
        } else {
            shown += c;
        }
    }
    return shown;
}
} // namespace

Label::Label(const QString &objectName, const QRect &geometry, const QFont &font, QRgb textColour,
    Qt::Alignment alignment, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setAlignment(alignment);
    setMargin(0);
    setIndent(0);
    Palette::fillBackground(this, Palette::darkBlue);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(textColour));
    setPalette(colours);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    setText(displayForm(caption));
}

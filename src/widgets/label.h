// An opaque label with a caption shown as plain text, the way every label of the game is:
// its own font and colours, a fixed place and size, never read as markup.
#pragma once

#include <QLabel>

class Label : public QLabel
{
    Q_OBJECT
public:
    Label(const QString &objectName, const QRect &geometry, const QFont &font, QRgb textColour,
        Qt::Alignment alignment, QWidget *parent);

    // The caption exactly as set; CR LF pairs in it start new lines on the screen.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

private:
    QString m_caption;
};

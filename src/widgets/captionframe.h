// A frame with its caption set into its top border at the left, on the window's dark blue.
// Its children are placed relative to its top-left corner.
#pragma once

#include <QWidget>

class CaptionFrame : public QWidget
{
    Q_OBJECT
public:
    CaptionFrame(const QString &objectName, const QRect &geometry, const QFont &captionFont,
                 QRgb captionColour, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QRgb m_captionColour;
};

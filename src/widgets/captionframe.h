// A frame with its caption set into its top border at the left, on the window's dark blue.
// Its children are placed relative to its top-left corner. Accessibility tools see it as a
// group named by its caption.
#pragma once

#include <QTextLayout>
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
    void changeEvent(QEvent *event) override;

private:
    void layOut();

    QString m_caption;
    // The caption shaped once and the font's measures, not at every paint.
    QTextLayout m_layout;
    bool m_laidOut = false;
    int m_fontHeight = 0;
    int m_fontAscent = 0;
    QRgb m_captionColour;
};

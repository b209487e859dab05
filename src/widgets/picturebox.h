// A picture box: the picture at its own pixel size from the top-left inner corner, cut off
// at the edges, on the box's own background where it does not reach. It never resizes to
// its picture. Instead of a picture it can show a short message.
#pragma once

#include <QFrame>
#include <QImage>

class PictureBox : public QFrame
{
    Q_OBJECT
public:
    enum class Border { sunken, none };

    PictureBox(const QString &objectName, const QRect &geometry, Border border, QRgb background,
        QWidget *parent);

    const QImage &picture() const { return m_picture; }
    QString message() const { return m_message; }

    // Replaces what the box showed: a picture, or a message in place of one.
    void setPicture(const QImage &picture);
    void setMessage(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_picture;
    QString m_message;
    QRgb m_background;
};

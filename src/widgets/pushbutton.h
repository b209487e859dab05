// The push button that every window of the game uses: a face for its state (normal, held
// down, disabled) with its caption over it in its own font, pressed by a click, by Space, or
// by Enter while it has the focus.
#pragma once

#include <QAbstractButton>
#include <QTextLayout>

class PushButton : public QAbstractButton
{
    Q_OBJECT
public:
    PushButton(const QString &objectName, const QString &caption, const QRect &geometry,
        const QFont &font, QWidget *parent);

    QSize sizeHint() const override;

    // How far inside the button's edge the focus frame runs.
    static constexpr int focusInset = 3;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void drawCaption(QPainter &painter, const QRect &captionRect);

    // The caption shaped once, not at every paint; made again when the text or font changes.
    QTextLayout m_caption;
    QString m_laidOutText;
    bool m_laidOut = false;
};

#pragma once

#include <QLabel>

// A one-line label that never pushes its neighbours away: a text longer than its room ends in
// "…" and the whole text shows as its tip. Texto() is the whole text.
class TRotuloElidido : public QLabel
{
    Q_OBJECT
public:
    explicit TRotuloElidido(QWidget *parent = nullptr);

    QString Texto() const { return FTexto; }
    void DefinirTexto(const QString &texto);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Elidir();
    QString FTexto;
};

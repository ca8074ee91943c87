#pragma once

#include <QPixmap>
#include <QWidget>

// A picture of the main window: the background (centred, shrunk to fit without distortion)
// or the footer (stretched along the window's width at its own height).
class TImagemPrincipal : public QWidget
{
    Q_OBJECT
public:
    enum TModo { Centralizada, Rodape };
    TImagemPrincipal(TModo modo, QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return FImagem; }
    // Loads a picture file; false (picture unchanged) when it is no readable picture.
    bool CarregarArquivo(const QString &arquivo);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TModo FModo;
    QPixmap FImagem;
};

#pragma once

#include <QWidget>

class QLabel;
class TRotuloElidido;

// A pane of the status bar: an optional icon of ImgLista24 beside a caption; a caption longer
// than the pane's room ends in "…" (the whole one shows as a tip).
class TPainelStatus : public QWidget
{
    Q_OBJECT
public:
    explicit TPainelStatus(const QString &nome, QWidget *parent = nullptr);

    QString Texto() const;
    void DefinirTexto(const QString &texto);
    int Imagem() const { return FImagem; }
    void DefinirImagem(int indice); // -1: none

private:
    QLabel *FIcone = nullptr;
    TRotuloElidido *FTexto = nullptr;
    int FImagem = -1;
};

#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

// The pictures the products already use, as thumbnails; a click chooses one (ArqSelecionado,
// the file's full name) and closes. The search matches the product names and tags.
class TFormBiblioteca : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormBiblioteca(QWidget *parent = nullptr);

    QLineEdit *EdtBusca = nullptr;
    QLabel *LblTotal = nullptr;
    QScrollArea *ScrBoxThumbView = nullptr;
    QPushButton *BtnAjuda = nullptr;

    QStringList ListaImagens; // "file¦product name", one per thumbnail
    int ThumbH = 80;
    int ThumbW = 80;
    QString ArqSelecionado; // empty when closed without a choice

    static constexpr int MiniaturasPorLinha = 7;

    // The thumbnail of an entry (a button holding its index in "Tag").
    QToolButton *Miniatura(int indice) const;
    void SelecionarImagem(int indice);

protected:
    void FormCreate() override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void BuscarImagens(const QString &filtro);
    void MontarMiniaturas(int porLinha, const QString &filtro);
    void CriarMiniatura(int indice, int x, int y);
    void CriarAreaMiniaturas();
    void EdtBuscaKeyPress();
};

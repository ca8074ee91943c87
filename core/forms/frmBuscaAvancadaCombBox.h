#pragma once

#include "core/forms/frmDialogoGenericoComum.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QTableWidget;

// Searches the items of a combo box by any part of their text, accents left aside; a double
// click on a row answers its key in VSelecionado.
class TFormBuscaAvancadaCombBox : public TFormDialogoGenericoComum
{
    Q_OBJECT
public:
    explicit TFormBuscaAvancadaCombBox(QWidget *parent = nullptr);

    QStringList Itens; // the combo's keys
    QStringList ItensDescricao; // the combo's texts, in the same order
    QString VSelecionado; // the key chosen; empty when closed without a choice

    QLineEdit *EdtBusca = nullptr;
    QTableWidget *NxGridItens = nullptr;
    QLabel *LblTotalItens = nullptr;
    QLabel *LblInfo = nullptr;

    enum TColuna { NxColImg, NxColItem, NxColID };

    // "Nenhum item encontrado", "1 item encotrado", "%d itens encontrados".
    static QString TextoTotalItens(int quantidade);

protected:
    void FormShow() override;

private:
    void EdtBuscaChange();
    void NxGridItensDblClick(int linha);
    void AdicionarItem(const QString &texto, const QString &chave);
    void AtualizarTotal();

    QStringList m_itensBusca; // the texts m_itensSemAcento was made from
    QStringList m_itensSemAcento;
};

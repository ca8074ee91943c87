// The quotation lists of the general item list: the menu of "Exportar Lista Cotação" and the
// rows it exports, the list as shown with its ticks.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uExportarCotacao.h"
#include "core/uKVHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

// The list as shown, with the rows the user ticked.
QVector<TLinhaCotacao> TFormNovoOrcamento::LinhasCotacaoMarcadas() const
{
    // The tick column is found by name, so moving columns in the grid does not break the export.
    const int sel = ColunaPorNome(NxGridListaGeral, QStringLiteral("NxColSel"));
    QVector<bool> marcados;
    // One flag per grid row, ticked or not, in grid order. LinhasCotacao receives them beside
    // FListaGeral, so entry r of one has to belong to entry r of the other; a sorted or filtered
    // grid would need its own mapping.
    for (int r = 0; r < NxGridListaGeral->rowCount(); ++r)
        marcados << CelulaBoolean(NxGridListaGeral, sel, r);
    return LinhasCotacao(FListaGeral, marcados);
}

void TFormNovoOrcamento::MontarExportacaoCotacao()
{
    PMExportarLista = Nomeado(new QMenu(this), "PMExportarLista");
    // Returns the action as well as connecting it, so each entry can be kept in its own member.
    const auto item = [this](const char *nome, const QString &texto, void (TFormNovoOrcamento::*acao)()) {
        QAction *a = PMExportarLista->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, acao);
        return a;
    };
    MIE1 = item("MIE1", QStringLiteral("Exportar tudo em um único arquivo"), &TFormNovoOrcamento::MIE1Click);
    MIE2 = item("MIE2", QStringLiteral("Exportar fabricante em cada arquivo"), &TFormNovoOrcamento::MIE2Click);
    MIE3 = item("MIE3", QStringLiteral("Exportar fornecedor em cada arquivo"), &TFormNovoOrcamento::MIE3Click);
    MIe4 = item("MIe4", QStringLiteral("Exportar itens selecionados"), &TFormNovoOrcamento::MIe4Click);
    BtnExportarLista->setMenu(PMExportarLista);
}

void TFormNovoOrcamento::ExportarListaCotacao(TExportacaoCotacao Exportacao)
{
    // The check boxes are read at the moment of the export, so the options follow what is on
    // screen when the menu entry is clicked.
    TOpcoesCotacao opcoes;
    opcoes.SemValores = ChkExportarSemPreco->isChecked();
    opcoes.ColunaValores = ChkItemPrecos->isChecked();
    // The rows and their ticks are passed in every mode; Exportacao alone tells ExportarCotacao
    // whether to split them into files or keep the selected ones.
    ExportarCotacao(this, LinhasCotacaoMarcadas(), Exportacao, opcoes, RemetenteCotacao(FDocumento));
}

void TFormNovoOrcamento::MIE1Click()
{
    ExportarListaCotacao(TExportacaoCotacao::Tudo);
}

void TFormNovoOrcamento::MIE2Click()
{
    ExportarListaCotacao(TExportacaoCotacao::PorFabricante);
}

void TFormNovoOrcamento::MIE3Click()
{
    ExportarListaCotacao(TExportacaoCotacao::PorFornecedor);
}

void TFormNovoOrcamento::MIe4Click()
{
    ExportarListaCotacao(TExportacaoCotacao::Selecionados);
}

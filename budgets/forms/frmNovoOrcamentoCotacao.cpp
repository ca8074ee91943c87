// The quotation lists of the general item list: the menu of "Exportar Lista Cotação" and the
// rows it exports, as the list and its ticks show them.
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/forms/uComponentesOrcamento.h"
#include "budgets/uExportarCotacao.h"
#include "core/uKVHelpers.h"
#include "core/uKVSQL.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The supplier's name is not a column of the list; the file names need it.
QString NomeFornecedor(int ID, QHash<int, QString> &Nomes)
{
    if (ID <= 0)
        return QString();
    auto it = Nomes.constFind(ID);
    if (it == Nomes.constEnd())
        it = Nomes.insert(ID,
                          TKVSQL::GetCampoUnico(QStringLiteral("tb_Pessoa"), QStringLiteral("nome"),
                                                QStringLiteral("ID"), QString::number(ID)));
    return *it;
}

QVector<TLinhaCotacao> LinhasCotacao(const QTableWidget *g)
{
    const auto col = [g](const char *nome) { return ColunaPorNome(g, QString::fromLatin1(nome)); };
    const int qtde = col("NxColQtdeTotal"), sigla = col("NxColSigla"), unitario = col("NxColVUnitario"),
              total = col("NxColVTotal"), fabID = col("NxColFabID"), fornID = col("NxColFornID"),
              nome = col("NxColNomeProduto"), codigo = col("NxColCodigo"), fabricante = col("NxColFabricante"),
              sel = col("NxColSel"), produto = col("NxColProdutoID"), custo = col("NxColCustoTotal");
    QHash<int, QString> fornecedores;
    QVector<TLinhaCotacao> linhas;
    linhas.reserve(g->rowCount());
    for (int r = 0; r < g->rowCount(); ++r) {
        TLinhaCotacao l;
        TItemListaGeral &i = l.Item;
        i.ProdutoID = CelulaInteiro(g, produto, r);
        i.QtdeTotal = CelulaFloat(g, qtde, r);
        i.Sigla = CelulaTexto(g, sigla, r);
        i.ValorUnitario = CelulaFloat(g, unitario, r);
        i.ValorTotal = CelulaFloat(g, total, r);
        i.CustoTotal = CelulaFloat(g, custo, r);
        i.FabricanteID = CelulaInteiro(g, fabID, r);
        i.FornecedorID = CelulaInteiro(g, fornID, r);
        i.Descricao = CelulaTexto(g, nome, r);
        i.Codigo = CelulaTexto(g, codigo, r);
        i.Fabricante = CelulaTexto(g, fabricante, r);
        i.Fornecedor = NomeFornecedor(i.FornecedorID, fornecedores);
        l.Selecionado = CelulaBoolean(g, sel, r);
        linhas << l;
    }
    return linhas;
}

} // namespace

void TFormNovoOrcamento::MontarExportacaoCotacao()
{
    PMExportarLista = Nomeado(new QMenu(this), "PMExportarLista");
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
    TOpcoesCotacao opcoes;
    opcoes.SemValores = ChkExportarSemPreco->isChecked();
    opcoes.ColunaValores = ChkItemPrecos->isChecked();
    const TRemetenteCotacao remetente {OrcamentoGeral.OrcamentoN, OrcamentoGeral.Revisao, EdtFuncResp->text(),
                                       OrcamentoGeral.FuncionarioRespOrcID};
    ExportarCotacao(this, LinhasCotacao(NxGridListaGeral), Exportacao, opcoes, remetente);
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

/*
 * Sets up the one-text registry for payment conditions: the constructor gives the base its
 * captions, property and column, and the two overrides give it the entity and the query.
 */
#include "registries/forms/frmCadFormaPagamento.h"

#include "registries/uFormaPagamento.h"

#include <QLabel>
#include <QLineEdit>

TFormCadFormaPagamento::TFormCadFormaPagamento(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadFormaPagamento"));
    LblTitulo->setText(QStringLiteral("Cadastro Formas Pagamento"));
    LblDescricao->setText(QStringLiteral("Cadastra as formas de pagamento no sistema"));
    HelpContext = 129;
    Imagem = 14;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Forma Pagamento"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite forma de pagamento"));
    // The entity's property and the table's column for the same text; the two names differ and
    // must match TFormaPagamento.
    PropriedadeTexto = QStringLiteral("Descricao");
    ColunaTexto = QStringLiteral("descricaoPagamento");
    NomeItem = QStringLiteral("formas de pagamento");
    DefinirColunasGrid(QStringLiteral(" Forma de Pagamento"));
}

std::unique_ptr<TKVORM> TFormCadFormaPagamento::NovaEntidade() const
{
    return std::make_unique<TFormaPagamento>();
}

TClausulaSQL TFormCadFormaPagamento::ConsultaRegistros() const
{
    // The plain string converts to a TClausulaSQL, as there is no parameter to bind.
    return QStringLiteral("SELECT * FROM tb_Condicao_Pagamento ORDER BY ID ASC");
}

/*
 * Sets up the code-and-name table form for units of measure, with the sigla as the code and the
 * description as the name. The constructor hands the base class its captions, messages and field
 * names; the overrides supply the entity, the query and the text that names a row on delete.
 */
#include "registries/forms/frmCadUnidadeMedida.h"

#include "registries/uUnidadeMedidas.h"

#include <QLabel>
#include <QLineEdit>

TFormCadUnidadeMedida::TFormCadUnidadeMedida(QWidget *parent)
    : TFormCadCodigoNome(parent)
{
    setObjectName(QStringLiteral("FormCadUnidadeMedida"));
    LblTitulo->setText(QStringLiteral("Cadastro de Unidade Medidas"));
    LblDescricao->setText(QStringLiteral("Realiza o cadastro de unidade de medidas"));
    HelpContext = 137;
    Imagem = 13;
    DefinirImagemTabela(Imagem);
    // The same widget under a second name, not a new one: whatever is done to EdtSigla happens to
    // the base's EdtCodigo.
    EdtSigla = EdtCodigo;
    EdtSigla->setObjectName(QStringLiteral("EdtSigla"));
    EdtSigla->setToolTip(QStringLiteral("sigla"));
    LblCodigo->setText(QStringLiteral("Sigla"));
    LblItem->setText(QStringLiteral("Descrição"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite descrição unidaade"));
    Tabela = QStringLiteral("tb_Unidade_Medida");
    PropriedadeCodigo = QStringLiteral("Sigla");
    ColunaCodigo = QStringLiteral("siglaUnidade");
    PropriedadeNome = QStringLiteral("Descricao");
    ColunaNome = QStringLiteral("descricaoUnidade");
    MsgCodigoVazio = QStringLiteral("Informe a sigla da unidade medida.");
    NomeItem = QStringLiteral("nome da unidade de medida");
    DefinirColunasCodigoNome(QStringLiteral("NxColDescricao"), QStringLiteral(" Sigla"), QStringLiteral(" Descrição"));
}

std::unique_ptr<TKVORM> TFormCadUnidadeMedida::NovaEntidade() const
{
    return std::make_unique<TUnidadeMedida>();
}

TClausulaSQL TFormCadUnidadeMedida::ConsultaRegistros() const
{
    // Sorted by description, although the sigla is the code of the row.
    return QStringLiteral("SELECT * FROM tb_Unidade_Medida ORDER BY descricaoUnidade");
}

QString TFormCadUnidadeMedida::TextoItemDeletar() const
{
    return CelulaTexto(NxGridItem, ColNomeItem, -1);
}

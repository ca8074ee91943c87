/*
 * Sets up the generic code-and-name form for the table of banks. The constructor supplies the
 * table, the property and column names and the texts, while the overrides give the entity, the
 * listing ordered by name and the wording used when deleting.
 */
#include "registries/forms/frmCadBancos.h"

#include "registries/uBanco.h"

#include <QLabel>
#include <QLineEdit>

TFormCadBanco::TFormCadBanco(QWidget *parent)
    : TFormCadCodigoNome(parent)
{
    setObjectName(QStringLiteral("FormCadBanco"));
    LblTitulo->setText(QStringLiteral("Cadastro de Bancos"));
    LblDescricao->setText(QStringLiteral("Cadastra os bancos no sistema"));
    HelpContext = 121;
    Imagem = 6;
    DefinirImagemTabela(Imagem);
    // Another name for the inherited editor, not a second widget; the object name set next
    // therefore replaces the inherited one.
    EdtCodigoBanco = EdtCodigo;
    EdtCodigoBanco->setObjectName(QStringLiteral("EdtCodigoBanco"));
    EdtCodigoBanco->setToolTip(QStringLiteral("Codigo"));
    LblCodigo->setText(QStringLiteral("Código:"));
    LblItem->setText(QStringLiteral("Banco:"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome banco"));
    Tabela = QStringLiteral("tb_Banco");
    PropriedadeCodigo = QStringLiteral("Codigo");
    ColunaCodigo = QStringLiteral("codigoBanco");
    PropriedadeNome = QStringLiteral("Nome");
    ColunaNome = QStringLiteral("nomeBanco");
    MsgCodigoVazio = QStringLiteral("Digite o código do banco.");
    NomeItem = QStringLiteral("nome do banco");
    DefinirColunasCodigoNome(QStringLiteral("nxColBancoNome"), QStringLiteral(" Codigo"), QStringLiteral(" Banco"));
}

std::unique_ptr<TKVORM> TFormCadBanco::NovaEntidade() const
{
    return std::make_unique<TBanco>();
}

TClausulaSQL TFormCadBanco::ConsultaRegistros() const
{
    return QStringLiteral("SELECT * FROM tb_Banco ORDER BY nomeBanco ASC");
}

// Joins the two cells of the selected row, so code 123 and name "Banco X" read "123 - Banco X".
QString TFormCadBanco::TextoItemDeletar() const
{
    return CelulaTexto(NxGridItem, ColNomeItem, -1) + QStringLiteral(" - ") + CelulaTexto(NxGridItem, ColNome, -1);
}

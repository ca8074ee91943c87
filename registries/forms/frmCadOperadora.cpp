/*
 * Adapts the shared single-text form to phone operators, with the constructor giving the texts and
 * names and the overrides giving a new entity and the list by name.
 */
#include "registries/forms/frmCadOperadora.h"

#include "registries/uOperadora.h"

#include <QLabel>
#include <QLineEdit>

TFormCadOperadora::TFormCadOperadora(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadOperadora"));
    LblTitulo->setText(QStringLiteral("Cadastro de Operadora"));
    LblDescricao->setText(QStringLiteral("Cadastra as operadoras de telefonia"));
    HelpContext = 131;
    Imagem = 20;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Operadora"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome operadora"));
    // The property and the column differ only in the case of the first letter, so take care not to
    // swap them.
    PropriedadeTexto = QStringLiteral("NomeOperadora");
    ColunaTexto = QStringLiteral("nomeOperadora");
    NomeItem = QStringLiteral("nome da operadora");
    DefinirColunasGrid(QStringLiteral(" Operadora"));
}

std::unique_ptr<TKVORM> TFormCadOperadora::NovaEntidade() const
{
    // The caller owns the new, still unfilled entity.
    return std::make_unique<TOperadoraTelefonia>();
}

TClausulaSQL TFormCadOperadora::ConsultaRegistros() const
{
    return QStringLiteral("SELECT * FROM tb_Operadora ORDER BY nomeOperadora ASC");
}

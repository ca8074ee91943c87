/*
 * Sets up the generic single-text form for product categories: the constructor supplies names and
 * texts, and the overrides give the entity and the alphabetical listing.
 */
#include "registries/forms/frmCadCategoria.h"

#include "registries/uCategoria.h"

#include <QLabel>
#include <QLineEdit>

TFormCadCategoria::TFormCadCategoria(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadCategoria"));
    LblTitulo->setText(QStringLiteral("Cadastro de Categoria"));
    LblDescricao->setText(QStringLiteral("Cadastra as categoria para os produtos"));
    HelpContext = 122;
    Imagem = 8;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Categoria"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome categoria"));
    // The property name and the column name differ only in the case of the first letter; one
    // addresses the entity, the other the table, so they are not interchangeable.
    PropriedadeTexto = QStringLiteral("DescricaoCategoria");
    ColunaTexto = QStringLiteral("descricaoCategoria");
    NomeItem = QStringLiteral("nome da categoria");
    DefinirColunasGrid(QStringLiteral(" Categoria"));
}

std::unique_ptr<TKVORM> TFormCadCategoria::NovaEntidade() const
{
    return std::make_unique<TCategoria>();
}

TClausulaSQL TFormCadCategoria::ConsultaRegistros() const
{
    return QStringLiteral("SELECT * FROM tb_Categoria ORDER BY descricaoCategoria ASC");
}

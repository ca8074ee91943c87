/*
 * Adapts the shared single-text form to countries, with the constructor giving the texts and names
 * and the overrides giving a new entity and the list in alphabetical order.
 */
#include "registries/forms/frmCadPais.h"

#include "registries/uPais.h"

#include <QLabel>
#include <QLineEdit>

TFormCadPais::TFormCadPais(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadPais"));
    LblTitulo->setText(QStringLiteral("Cadastro de país"));
    LblDescricao->setText(QStringLiteral("Cadastra os paises no sistema"));
    HelpContext = 132;
    Imagem = 12;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Pais"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome país"));
    PropriedadeTexto = QStringLiteral("Nome");
    // This is the accented name; its accent-free twin serves only the sort in ConsultaRegistros,
    // where nomePais decides between names that are equal without accents.
    ColunaTexto = QStringLiteral("nomePais");
    NomeItem = QStringLiteral("nome do pais");
    DefinirColunasGrid(QStringLiteral(" País"));
}

std::unique_ptr<TKVORM> TFormCadPais::NovaEntidade() const
{
    return std::make_unique<TPais>();
}

TClausulaSQL TFormCadPais::ConsultaRegistros() const
{
    // By the accent-free twin first: the engine would put "Á..." after "Z...".
    return QStringLiteral("SELECT * FROM tb_Pais ORDER BY nomePais_NAOACENTO ASC, nomePais ASC");
}

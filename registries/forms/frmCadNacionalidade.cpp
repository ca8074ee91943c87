/*
 * Adapts the shared single-text form to nationalities: the constructor sets its labels and field
 * names, and the two overrides supply the entity to fill and the sorted list.
 */
#include "registries/forms/frmCadNacionalidade.h"

#include "registries/uNacionalidade.h"

#include <QLabel>
#include <QLineEdit>

TFormCadNacionalidade::TFormCadNacionalidade(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadNacionalidade"));
    LblTitulo->setText(QStringLiteral("Cadastro de Nacionalidade"));
    LblDescricao->setText(QStringLiteral("Cadastra os tipos de nacionalidade"));
    HelpContext = 120;
    Imagem = 25;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Nacionalidade"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite a nacionalidade"));
    PropriedadeTexto = QStringLiteral("Nacionalidade");
    // The same column stands in the ORDER BY of ConsultaRegistros; both are plain strings, so the
    // compiler will not notice a rename made in only one place.
    ColunaTexto = QStringLiteral("descricaoNacionalidade");
    NomeItem = QStringLiteral("nome da nacionalidade");
    DefinirColunasGrid(QStringLiteral(" Nacionalidade"));
}

std::unique_ptr<TKVORM> TFormCadNacionalidade::NovaEntidade() const
{
    return std::make_unique<TNacionalidade>();
}

TClausulaSQL TFormCadNacionalidade::ConsultaRegistros() const
{
    return QStringLiteral("SELECT * FROM tb_Nacionalidade ORDER BY descricaoNacionalidade ASC");
}

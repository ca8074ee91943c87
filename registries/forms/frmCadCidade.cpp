/*
 * Sets up the generic single-text form for the cities of one state. EstadoID ties the parts
 * together: it filters the listing and is written into each entity that gets filled, so the opener
 * must set it before the form is shown.
 */
#include "registries/forms/frmCadCidade.h"

#include "core/uOrdemNome.h"
#include "registries/uCidade.h"

#include <QLabel>
#include <QLineEdit>

TFormCadCidade::TFormCadCidade(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadCidade"));
    LblTitulo->setText(QStringLiteral("Cadastro de Cidades"));
    LblDescricao->setText(QStringLiteral("Cadastro de cidade para o estado o estado <estado> do pais <pais>"));
    HelpContext = 123;
    Imagem = 18;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Cidade"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome cidade"));
    PropriedadeTexto = QStringLiteral("NomeCidade");
    ColunaTexto = QStringLiteral("nomeCidade");
    NomeItem = QStringLiteral("nome da cidade");
    DefinirColunasGrid(QStringLiteral(" Cidade"));
}

void TFormCadCidade::FormShow()
{
    TFormCadTextoSimples::FormShow();
    // The names are put in here and not in the constructor, because the opener can assign them
    // only once the form exists.
    SubstituirTextoLabel(LblDescricao, QStringLiteral("<estado>"), EstadoNome);
    SubstituirTextoLabel(LblDescricao, QStringLiteral("<pais>"), PaisNome);
}

std::unique_ptr<TKVORM> TFormCadCidade::NovaEntidade() const
{
    return std::make_unique<TCidade>();
}

void TFormCadCidade::PreencherEntidade(TKVORM &entidade) const
{
    TFormCadTextoSimples::PreencherEntidade(entidade);
    // The cast is valid because NovaEntidade creates a TCidade; changing the entity there means
    // changing it here too.
    static_cast<TCidade &>(entidade).EstadoID = EstadoID;
}

TClausulaSQL TFormCadCidade::ConsultaRegistros() const
{
    // By the accent-free twin first: the engine would put "Á..." after "Z...".
    return TClausulaSQL(QStringLiteral("SELECT * FROM tb_Cidade WHERE estadoID = :ESTADO ORDER BY ")
                        + OrdemNome(QStringLiteral("nomeCidade")))
        .Param(QStringLiteral("ESTADO"), EstadoID);
}

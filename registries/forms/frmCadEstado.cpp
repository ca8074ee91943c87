/*
 * Adapts the code and name registry to the states of one country. The constructor supplies the
 * names and captions that the base works with, and the opener supplies PaisSelecionadoID and
 * PaisSelecionado. That ID filters the rows loaded and is written into each entity filled, so both
 * country members must be set before the form is shown.
 */
#include "registries/forms/frmCadEstado.h"

#include "registries/uEstado.h"

#include <QLabel>
#include <QLineEdit>

TFormCadEstado::TFormCadEstado(QWidget *parent)
    : TFormCadCodigoNome(parent)
{
    setObjectName(QStringLiteral("FormCadEstado"));
    LblTitulo->setText(QStringLiteral("Cadastro Estado"));
    LblDescricao->setText(QStringLiteral("Cadastra estados para o pais <nome_pais>"));
    HelpContext = 127;
    Imagem = 17;
    DefinirImagemTabela(Imagem);
    // LblSigla and EdtSigla are second pointers to the base's widgets, not new ones; what is done
    // through one name shows through the other.
    LblSigla = LblCodigo;
    LblSigla->setObjectName(QStringLiteral("LblSigla"));
    LblSigla->setText(QStringLiteral("Sigla"));
    EdtSigla = EdtCodigo;
    EdtSigla->setObjectName(QStringLiteral("EdtSigla"));
    EdtSigla->setToolTip(QStringLiteral("Sigla"));
    LblItem->setText(QStringLiteral("Estado"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome estado"));
    Tabela = QStringLiteral("tb_Estado");
    PropriedadeCodigo = QStringLiteral("SiglaUF");
    ColunaCodigo = QStringLiteral("siglaUF");
    PropriedadeNome = QStringLiteral("NomeEstado");
    ColunaNome = QStringLiteral("nomeEstado");
    MsgCodigoVazio = QStringLiteral("Defina uma sigla.");
    NomeItem = QStringLiteral("nome do estado");
    DefinirColunasCodigoNome(QStringLiteral("NxColNomeEstado"), QStringLiteral(" Sigla"), QStringLiteral(" Estado"));
}

void TFormCadEstado::FormShow()
{
    TFormCadCodigoNome::FormShow();
    // The country is unknown in the constructor, so the description keeps a placeholder until the
    // form is shown.
    SubstituirTextoLabel(LblDescricao, QStringLiteral("<nome_pais>"), PaisSelecionado);
}

std::unique_ptr<TKVORM> TFormCadEstado::NovaEntidade() const
{
    return std::make_unique<TEstado>();
}

void TFormCadEstado::PreencherEntidade(TKVORM &entidade) const
{
    TFormCadCodigoNome::PreencherEntidade(entidade);
    // The country has no editor, so the base can't fill it; without this line a state would be
    // stored without its country.
    static_cast<TEstado &>(entidade).PaisID = PaisSelecionadoID;
}

TClausulaSQL TFormCadEstado::ConsultaRegistros() const
{
    // By the accent-free twin first: the engine would put "Á..." after "Z...".
    return TClausulaSQL(
               QStringLiteral("SELECT * FROM tb_Estado WHERE paisID = :PAIS ORDER BY nomeEstado_NAOACENTO, nomeEstado"))
        .Param(QStringLiteral("PAIS"), PaisSelecionadoID);
}

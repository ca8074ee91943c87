/*
 * Sets up the one-text table form for tb_Tipo_Telefone. As the base class does the loading,
 * checking and editing, only names, captions, entity and query are given here.
 */
#include "registries/forms/frmCadTipoTelefone.h"

#include "registries/uTipoTelefone.h"

#include <QLabel>
#include <QLineEdit>

TFormCadTipoTelefone::TFormCadTipoTelefone(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadTipoTelefone"));
    LblTitulo->setText(QStringLiteral("Cadastro Tipo Telefone"));
    LblDescricao->setText(QStringLiteral("Cadastra os tipos de telefones"));
    HelpContext = 136;
    Imagem = 5;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Tipo Telefone"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite tipo de telefone"));
    // Property and column have different names here: the first is used to write the text, the
    // second to read it and limit its length.
    PropriedadeTexto = QStringLiteral("Descricao");
    ColunaTexto = QStringLiteral("descricaoTipo");
    NomeItem = QStringLiteral("tipo de telefone");
    DefinirColunasGrid(QStringLiteral(" Tipo Telefone"));
}

std::unique_ptr<TKVORM> TFormCadTipoTelefone::NovaEntidade() const
{
    return std::make_unique<TTipoTelefone>();
}

TClausulaSQL TFormCadTipoTelefone::ConsultaRegistros() const
{
    return QStringLiteral("SELECT * FROM tb_Tipo_Telefone ORDER BY descricaoTipo ASC");
}

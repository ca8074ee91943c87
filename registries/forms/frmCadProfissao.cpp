/*
 * Sets up the generic one-text table form for tb_Profissao. The constructor fills the members that
 * the base class reads later, and the two overrides supply the entity to write and the rows to
 * show.
 */
#include "registries/forms/frmCadProfissao.h"

#include "registries/uProfissao.h"

#include <QLabel>
#include <QLineEdit>

TFormCadProfissao::TFormCadProfissao(QWidget *parent)
    : TFormCadTextoSimples(parent)
{
    setObjectName(QStringLiteral("FormCadProfissao"));
    LblTitulo->setText(QStringLiteral("Cadastro de Profissão /  Cargos"));
    LblDescricao->setText(QStringLiteral("Cadastro de profissões e cargos"));
    HelpContext = 126;
    Imagem = 7;
    DefinirImagemTabela(Imagem);
    LblItem->setText(QStringLiteral("Profissão"));
    EdtNomeItem->setToolTip(QStringLiteral("Digite nome da profissão"));
    // The base writes the text through this property and reads it back from the column named next,
    // so both must mean the same field.
    PropriedadeTexto = QStringLiteral("NomeProfissao");
    ColunaTexto = QStringLiteral("nomeProfissao");
    NomeItem = QStringLiteral("nome da profissão");
    DefinirColunasGrid(QStringLiteral(" Profissão"));
}

std::unique_ptr<TKVORM> TFormCadProfissao::NovaEntidade() const
{
    return std::make_unique<TProfissao>();
}

TClausulaSQL TFormCadProfissao::ConsultaRegistros() const
{
    // By the accent-free twin first: the engine would put "Á..." after "Z...".
    return QStringLiteral("SELECT * FROM tb_Profissao ORDER BY nomeProfissao_NAOACENTO ASC, nomeProfissao ASC");
}

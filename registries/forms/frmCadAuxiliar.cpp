/*
 * Carries a table form's insert, update, delete and reference check through an entity that the
 * derived form supplies. Each operation creates a fresh entity, so nothing is carried over between
 * them except IDAtivo, the key of the current record. When a write fails, the entity's error text
 * goes to CausaFalha.
 */
#include "registries/forms/frmCadAuxiliar.h"

#include "core/dtmPrincipal.h"
#include "core/uFuncoesRTTI.h"
#include "core/uKVORM.h"
#include "core/uKVSQL.h"
#include "platform/ImageList.h"

#include <QLineEdit>
#include <QTableWidget>

TFormCadAuxiliar::TFormCadAuxiliar(QWidget *parent)
    : TFormCadGenerico(parent)
{
}

QWidget *TFormCadAuxiliar::FocoAposEdicao() const
{
    return EdtNomeItem;
}

bool TFormCadAuxiliar::SalvarRegistro()
{
    std::unique_ptr<TKVORM> e = NovaEntidade();
    PreencherEntidade(*e);
    if (!e->Salvar(false)) {
        CausaFalha = e->UltimoErro();
        return false;
    }
    // The key is taken from the entity after the insert, making the new row the current record.
    IDAtivo = ValorChave(*e, QStringLiteral("ID"));
    Cancelado();
    return true;
}

bool TFormCadAuxiliar::EditarRegistro()
{
    std::unique_ptr<TKVORM> e = NovaEntidade();
    PreencherEntidade(*e);
    // The key is set after the editors are copied, so it prevails over whatever PreencherEntidade
    // wrote.
    AtribuirInteiro(*e, QStringLiteral("ID"), IDAtivo);
    if (!e->Atualizar(false)) {
        CausaFalha = e->UltimoErro();
        return false;
    }
    Cancelado();
    if (QWidget *foco = FocoAposEdicao())
        foco->setFocus();
    return true;
}

bool TFormCadAuxiliar::VerificaRelacionamento()
{
    return NovaEntidade()->ExisteRelacionamentos(IDAtivo);
}

bool TFormCadAuxiliar::DeletarRegistro()
{
    std::unique_ptr<TKVORM> e = NovaEntidade();
    AtribuirInteiro(*e, QStringLiteral("ID"), IDAtivo);
    const bool ok = e->Deletar();
    if (!ok)
        CausaFalha = e->UltimoErro();
    Cancelado();
    return ok;
}

// campos must not be empty, or the parentheses would enclose nothing. They are needed because AND
// binds tighter than OR: without them, the ID exclusion would apply to the last column alone.
bool TFormCadAuxiliar::ExisteRegistro(const QString &tabela, const QList<QPair<QString, QVariant>> &campos) const
{
    TClausulaSQL sql(QStringLiteral("SELECT COUNT(*) AS QTDE FROM ") + tabela + QStringLiteral(" WHERE ("));
    for (int i = 0; i < campos.size(); ++i) {
        if (i > 0)
            sql.Texto += QStringLiteral(" OR ");
        sql.Texto += campos[i].first + QStringLiteral(" = ") + sql.Valor(campos[i].second);
    }
    sql.Texto += QStringLiteral(") AND ID <> ") + sql.Valor(IDExcluidoDuplicidade());
    return TKVSQL::ExisteItem(sql, QStringLiteral("QTDE"));
}

QString TFormCadAuxiliar::TextoItemDeletar() const
{
    return CelulaTexto(NxGridItem, ColNomeItem, -1);
}

void TFormCadAuxiliar::BtnExcluirClick()
{
    // The name is stored before the base handler runs, so that it is ready for the confirmation.
    if (TemSelecao(NxGridItem))
        ItemDeletar = TextoItemDeletar();
    TFormCadGenerico::BtnExcluirClick();
}

void TFormCadAuxiliar::DefinirImagemTabela(int imagem)
{
    DefinirLogo(dtmPrincipal().ImgLista24, imagem);
}

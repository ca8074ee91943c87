/*
 * Builds a new budget out of a stored one, either under a fresh number or as the next revision.
 * DuplicarOrcamento loads the source into Novo, changes the fields that must differ and saves it,
 * then CopiarLinhas and CopiarDesenhos copy the child rows inside the database. The child rows
 * need the ID the save gives, and the total is recalculated only once the lines exist. One
 * transaction spans it all, with the commit as the last step.
 */
#include "budgets/uCopiaOrcamento.h"

#include "budgets/uGravacaoOrcamento.h"
#include "budgets/uNumeroOrcamento.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "budgets/uProjetoDesenho.h"
#include "core/uCamposCustomizados.h"
#include "core/uErros.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "platform/Database.h"

#include <stdexcept>

QString ColunasCopia(const TEntidade &Entidade, const QStringList &Fora)
{
    QStringList c;
    for (const TPropriedade &p : Entidade.Propriedades()) {
        // Leaving out a field also leaves out its _NAOACENTO column, because both are added after
        // this test.
        if (Fora.contains(p.Campo.Nome))
            continue;
        c << p.Campo.Nome;
        if (p.Campo.ComAcento)
            c << p.Campo.Nome + QStringLiteral("_NAOACENTO");
    }
    // CopiarLinhas rewrites this exact separator to put an alias before the names, so the two must
    // change together. An accented field nome followed by a plain valor gives "nome,
    // nome_NAOACENTO, valor".
    return c.join(QStringLiteral(", "));
}

namespace {

void Executar(Database &db, const QString &sql, int origem, int novo)
{
    Statement st(db, sql);
    st.bind(QStringLiteral("ORIGEM"), origem).bind(QStringLiteral("NOVO"), novo);
    st.exec();
}

// The lines keep their order of keys, so the n-th line of the source (by key) is the n-th of
// the copy: that pairs each product row with its new line without a query per line.
void CopiarLinhas(Database &db, int origem, int novo)
{
    static const QString linhas
        = ColunasCopia(TOrcamentoItem::Definicao(), {QStringLiteral("ID"), QStringLiteral("orcamentoID")});
    // orcamentoDetalheID is left out too: the copied row must point to the new line, so the SELECT
    // supplies N.ID instead.
    static const QString detalhes
        = ColunasCopia(TOrcamentoDetalheItem::Definicao(),
                       {QStringLiteral("ID"), QStringLiteral("orcamentoDetalheID"), QStringLiteral("orcamentoID")});
    QString detalhesD = detalhes;
    // Turns "a, b" into "a, D.b"; the "D." of the first name is already in the SQL text.
    detalhesD.replace(QStringLiteral(", "), QStringLiteral(", D."));
    Executar(db,
             QStringLiteral("INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, %1) SELECT :NOVO, %1"
                            " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ORIGEM ORDER BY ID")
                 .arg(linhas),
             origem, novo);
    Executar(db,
             QStringLiteral("INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, %1)"
                            " SELECT N.ID, :NOVO, D.%2 FROM tb_Orcamento_Itens_Detalhe D"
                            " JOIN (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS POS"
                            " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ORIGEM) V"
                            " ON V.ID = D.orcamentoDetalheID"
                            " JOIN (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS POS"
                            " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :NOVO) N ON N.POS = V.POS"
                            " ORDER BY D.ID")
                 .arg(detalhes, detalhesD),
             origem, novo);
}

void CopiarDesenhos(Database &db, int origem, int novo)
{
    static const QString colunas
        = ColunasCopia(TProjetoDesenho::Definicao(), {QStringLiteral("ID"), QStringLiteral("orcamentoID")});
    Executar(db,
             QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, %1) SELECT :NOVO, %1"
                            " FROM tb_ProjetoDesenho WHERE orcamentoID = :ORIGEM ORDER BY ID")
                 .arg(colunas),
             origem, novo);
}

} // namespace

bool DuplicarOrcamento(int OrigemID, TTipoCopiaOrcamento Tipo, TOrcamento &Novo, QString &Erro)
{
    Novo = TOrcamento();
    const QString oQue = Tipo == coNovo ? QStringLiteral("Cópia do orçamento %1").arg(OrigemID)
                                        : QStringLiteral("Revisão do orçamento %1").arg(OrigemID);
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        // Immediate: the revision number and the counter are taken under the write lock.
        Transaction tr(db);
        Novo.ObterDados(OrigemID);
        // A source that was not loaded must stop here, before a number is taken or anything is
        // saved.
        if (Novo.ID != OrigemID || OrigemID <= 0)
            throw std::runtime_error("o orçamento de origem não existe mais");
        if (Tipo == coNovo) {
            Novo.OrcamentoN = GerarNumeroOrcamento();
            Novo.Revisao = 0;
        } else {
            // Works on the number just loaded from the source. Copying revision 1 when the highest
            // is 3 gives revision 4.
            Novo.Revisao = TOrcamento::NRevisaoProxima(Novo.OrcamentoN);
        }
        // One reading of the clock serves both the date and the change stamp, so they cannot fall
        // on different days around midnight.
        const QDateTime agora = Agora();
        Novo.DataOrcamento = agora.date();
        Novo.FuncionarioRespOrcID = UsuarioLogado().FuncID;
        Novo.FuncionarioRespOrcEdicaoID = UsuarioLogado().FuncID;
        Novo.DataHoraAlteracao = TextoDataHoraAlteracao(agora);
        Novo.StatusID = 1;
        Novo.StatusMontID = -1;
        Novo.ID = 0;
        if (!Novo.Salvar(false))
            throw std::runtime_error(Novo.UltimoErro().toStdString());
        CopiarLinhas(db, OrigemID, Novo.ID);
        CopiarDesenhos(db, OrigemID, Novo.ID);
        // The source's stored value may lag behind its lines: the copy's comes from what it holds.
        Novo.Valor = RecalcularOrcamentoGravado(db, Novo.ID);
        tr.commit();
    } catch (const std::exception &e) {
        Erro = CausaErro(e);
        RegistrarFalha(lcBudgets(), oQue, Erro);
        // An ID given by the save stands for no row once the transaction is undone.
        Novo.ID = 0;
        return false;
    }
    Erro.clear();
    return true;
}

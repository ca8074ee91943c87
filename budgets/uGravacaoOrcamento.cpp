/*
 * Saves budgets as single transactions and keeps the stored figures in step with the stored lines.
 * GravarDocumento turns an open document into a row and its side data for GravarOrcamento;
 * GravarLinhasOrcamento serves line writes with no editor. Both of these transactions start with
 * ConferirOrcamentoGravado, run the line write, then call RecalcularOrcamentoGravado and read the
 * row back before the commit. Refusals return early with a flag in the result, while failures
 * travel as exceptions, so neither path reaches the commit.
 */
#include "budgets/uGravacaoOrcamento.h"

#include "budgets/uLimitesOrcamento.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRegrasStatusOrcamento.h"
#include "budgets/uTotaisOrcamento.h"
#include "core/uComparacaoEntidades.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uLog.h"
#include "core/uRelogio.h"
#include "platform/Database.h"
#include "registries/uProduto.h"

#include <stdexcept>

namespace {

// Replaces the whole set: the old rows are deleted and the given ones inserted, so an empty list
// leaves the budget without drawings. It relies on the caller's transaction to bring the old rows
// back if an insert fails.
void GravarDesenhos(Database &db, int OrcamentoID, const QVector<TProjetoDesenho> &Desenhos)
{
    Statement apagar(db, QStringLiteral("DELETE FROM tb_ProjetoDesenho WHERE orcamentoID = :ORC"), Statement::Reuse);
    apagar.bind(QStringLiteral("ORC"), OrcamentoID).exec();
    Statement inserir(db,
                      QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, "
                                     "descricaoDocumento) VALUES (:ORC, :ORIGEM, :ACESSO, :DESCRICAO)"),
                      Statement::Reuse);
    for (const TProjetoDesenho &d : Desenhos) {
        inserir.bind(QStringLiteral("ORC"), OrcamentoID)
            .bind(QStringLiteral("ORIGEM"), d.ArquivoOrigem)
            .bind(QStringLiteral("ACESSO"), d.ArquivoAcesso)
            .bind(QStringLiteral("DESCRICAO"), d.Descricao);
        inserir.exec();
        // Makes the prepared statement ready for the next drawing's values.
        inserir.reset();
    }
}

// One prepared statement for every line: only the position changes. Lines another station
// added keep their order among themselves after the ones shown here (numbered again later).
void GravarOrdemLinhas(Database &db, int OrcamentoID, const QVector<int> &OrdemLinhas)
{
    // An empty order leaves the stored positions untouched.
    if (OrdemLinhas.isEmpty())
        return;
    // Moves every line out of the range about to be assigned, so lines missing from OrdemLinhas
    // end up last. Example: IDs 10, 11 and 12 stand at 1, 2 and 3 and the window sends 12, 10.
    // Those two get 1 and 2, ID 11 keeps 1000002, and RecalcularOrcamentoGravado later brings it
    // to 3. A null position counts as 0.
    Statement afastar(db,
                      QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = COALESCE(ordemItem, 0)"
                                     " + 1000000 WHERE orcamentoID = :ORC"),
                      Statement::Reuse);
    afastar.bind(QStringLiteral("ORC"), OrcamentoID).exec();
    // The budget is part of the condition, so an ID deleted meanwhile or belonging to another
    // budget updates no row.
    Statement st(db,
                 QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = :ORDEM "
                                "WHERE ID = :ID AND orcamentoID = :ORC"),
                 Statement::Reuse);
    for (int i = 0; i < OrdemLinhas.size(); ++i) {
        st.bind(QStringLiteral("ORDEM"), i + 1)
            .bind(QStringLiteral("ID"), OrdemLinhas[i])
            .bind(QStringLiteral("ORC"), OrcamentoID);
        st.exec();
        st.reset();
    }
}

} // namespace

// Turns a false answer into an exception, the only way a line write can stop the save around it.
// Call it right after the write, while UltimaFalha() still holds that write's cause.
void ExigirEscritaLinhas(bool Escrito)
{
    if (!Escrito)
        throw TFalhaLinhas(UltimaFalha().toStdString());
}

// Works only from stored rows, so it must run after the lines, positions and budget row are
// written. One pass over the lines gathers the new positions, the sale subtotal and the cost; the
// discount, tax and additional costs then come from the budget row.
double RecalcularOrcamentoGravado(Database &db, int OrcamentoID)
{
    Statement linhas(
        db,
        QStringLiteral("SELECT ID, ordemItem, valorVenda, valorCusto, qtdeItem, tipo"
                       " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = :ORC ORDER BY ordemItem, ID"),
        Statement::Reuse);
    linhas.bind(QStringLiteral("ORC"), OrcamentoID);
    // Collected first and written after the loop, so that ordemItem is not changed while the query
    // sorted by it is still being read.
    QVector<QPair<int, int>> renumerar; // (ID, new position)
    double subtotal = 0;
    double custo = 0;
    int posicao = 0;
    while (linhas.next()) {
        ++posicao;
        // Only lines out of place are rewritten: positions 1, 2, 5 update the third alone, to 3.
        // Ties in ordemItem are settled by ID, which keeps the numbering repeatable.
        if (linhas.isNull(1) || linhas.value(1).toInt() != posicao)
            renumerar.append({linhas.value(0).toInt(), posicao});
        TOrcamentoItem l;
        l.ValorVenda = linhas.value(2).toDouble();
        l.ValorCusto = linhas.value(3).toDouble();
        l.Qtde = linhas.value(4).toInt();
        l.Tipo = linhas.value(5).toString();
        // The stored sale value is added as it is, without multiplying by the quantity; the cost
        // goes through CustoLinha, which receives the quantity and type as well.
        subtotal += l.ValorVenda;
        custo += CustoLinha(l);
    }
    if (!renumerar.isEmpty()) {
        Statement st(db, QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = :ORDEM WHERE ID = :ID"),
                     Statement::Reuse);
        for (const auto &[id, ordem] : std::as_const(renumerar)) {
            st.bind(QStringLiteral("ORDEM"), ordem).bind(QStringLiteral("ID"), id);
            st.exec();
            st.reset();
        }
    }
    Statement orcamento(db,
                        QStringLiteral("SELECT desconto, imposto, custoAdicional FROM tb_Orcamento WHERE ID = :ORC"),
                        Statement::Reuse);
    orcamento.bind(QStringLiteral("ORC"), OrcamentoID);
    double desconto = 0;
    double imposto = 0;
    QString custosGuardados;
    if (orcamento.next()) {
        desconto = orcamento.value(0).toDouble();
        imposto = orcamento.value(1).toDouble();
        custosGuardados = orcamento.value(2).toString();
    }
    bool custosLegiveis = true;
    // The flag comes back false when some stored cost row could not be decoded. The total is still
    // computed from the list returned, but the stored text is then left alone below.
    const QList<TCustoAdicional> custos = DecodificarCustosAdicionais(custosGuardados, &custosLegiveis);
    // The same figures the editor shows: the pure totals over the lines in their order.
    const TTotaisOrcamento totais = CalcularTotais(custo, subtotal, desconto, imposto, custos);
    Statement gravar(db, QStringLiteral("UPDATE tb_Orcamento SET valorOrcamento = :VALOR WHERE ID = :ORC"),
                     Statement::Reuse);
    gravar.bind(QStringLiteral("VALOR"), totais.ValorTotalVenda).bind(QStringLiteral("ORC"), OrcamentoID).exec();
    // A list with rows the program cannot read is kept as stored rather than written without them.
    if (custosLegiveis && totais.CustosAdicionais != custos) {
        Statement st(db, QStringLiteral("UPDATE tb_Orcamento SET custoAdicional = :CUSTOS WHERE ID = :ORC"),
                     Statement::Reuse);
        st.bind(QStringLiteral("CUSTOS"), CodificarCustosAdicionais(totais.CustosAdicionais))
            .bind(QStringLiteral("ORC"), OrcamentoID)
            .exec();
    }
    return totais.ValorTotalVenda;
}

namespace {

// The percents the user types; the value is recomputed from the lines.
QString ValidarFiguras(const TOrcamento &o)
{
    // Answers the first problem found, or an empty text when all three pass. The discount must lie
    // within 0 to 100, while the tax and the general factor may also be negative.
    QString r = ValidarNumero(o.Desconto, 0, 100, QStringLiteral("o desconto"));
    if (r.isEmpty())
        r = ValidarNumero(o.Imposto, -PercentualMaximoOrcamento, PercentualMaximoOrcamento,
                          QStringLiteral("o imposto"));
    if (r.isEmpty())
        r = ValidarNumero(o.FatorGeral, -PercentualMaximoOrcamento, PercentualMaximoOrcamento,
                          QStringLiteral("o fator geral"));
    return r;
}

// What the user reads when another station changed the budget first.
QString MotivoAlteradoEmOutraEstacao(const TOrcamento &Lido, const TOrcamento &Atual)
{
    QString oQue = QStringLiteral("alterado");
    // The stored IDs are one above the status constants, hence the + 1. A change of budget status
    // is looked at first and hides a change of assembly status; a difference in another column
    // keeps the general word "alterado".
    if (Atual.StatusID != Lido.StatusID) {
        if (Atual.StatusID == StAprovado + 1)
            oQue = QStringLiteral("aprovado");
        else if (Atual.StatusID == stCancelado + 1)
            oQue = QStringLiteral("cancelado");
    } else if (Atual.StatusMontID != Lido.StatusMontID) {
        if (Atual.StatusMontID == stFinalizado + 1)
            oQue = QStringLiteral("finalizado");
        else if (Atual.StatusMontID == stProjetoCancelado + 1)
            oQue = QStringLiteral("cancelado");
    }
    return QStringLiteral("O orçamento %1 foi %2 em outra estação depois de aberto nesta janela.")
        .arg(NumeroOrcamentoExibicao(Atual.OrcamentoN, Atual.Revisao), oQue);
}

QString MotivoBloqueado(const TOrcamento &Atual)
{
    // Meant for a budget already found locked: the last text is what remains once both kinds of
    // cancellation are ruled out.
    const QString como = Atual.StatusID == stCancelado + 1 ? QStringLiteral("cancelado")
        : Atual.StatusMontID == stProjetoCancelado + 1     ? QStringLiteral("com o projeto cancelado")
                                                           : QStringLiteral("com o projeto finalizado");
    return QStringLiteral("O orçamento %1 está %2 e não pode mais ser alterado.")
        .arg(NumeroOrcamentoExibicao(Atual.OrcamentoN, Atual.Revisao), como);
}

// The line write run inside the save: its own failure is told apart from the save's.
void EscreverLinhas(const TEscritaLinhas &Linhas, TResultadoGravacao &r)
{
    if (!Linhas)
        return;
    try {
        Linhas();
    } catch (...) {
        // The flag is set before rethrowing because the outer handler sees only an exception and
        // could not tell this failure from one in a later step.
        r.FalhaLinhas = true;
        throw;
    }
}

} // namespace

bool ConferirOrcamentoGravado(int OrcamentoID, const TOrcamento &Lido, TResultadoGravacao &r)
{
    // Starts from a blank object so that nothing from an earlier read survives; an ID that does
    // not match afterwards means the row was not found.
    r.Atual = TOrcamento();
    r.Atual.ObterDados(OrcamentoID);
    if (OrcamentoID <= 0 || r.Atual.ID != OrcamentoID)
        throw std::runtime_error(
            QStringLiteral("o orçamento não existe mais (pode ter sido excluído em outra estação)").toStdString());
    // The value follows the lines, which any station may change: it is recomputed by every write.
    QStringList diferentes = ColunasDiferentes(r.Atual, Lido);
    // Without this, a line added by another station would make each open window's save look like a
    // conflict.
    diferentes.removeAll(QStringLiteral("valorOrcamento"));
    const QString operacao = QStringLiteral("Gravação do orçamento %1").arg(r.Atual.OrcamentoN);
    if (!diferentes.isEmpty()) {
        r.AlteradoEmOutraEstacao = true;
        r.Erro = MotivoAlteradoEmOutraEstacao(Lido, r.Atual);
        // The column names go to the log only; r.Erro, meant for the user, stays without them.
        RegistrarFalha(lcBudgets(), operacao,
                       r.Erro + QStringLiteral(" Colunas: ") + diferentes.join(QStringLiteral(", ")));
        return false;
    }
    // Tested after the comparison, so a budget cancelled elsewhere while open here is reported as
    // changed, not as locked. The assembly status is passed as its constant, one below the stored
    // ID.
    if (OrcamentoBloqueado(StatusOrcamentoDe(r.Atual.StatusID), r.Atual.StatusMontID - 1)) {
        r.Bloqueado = true;
        r.Erro = MotivoBloqueado(r.Atual);
        RegistrarFalha(lcBudgets(), operacao, r.Erro);
        return false;
    }
    return true;
}

TResultadoGravacao GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao)
{
    TResultadoGravacao r;
    try {
        // Checked before the transaction opens, so a percent out of range never holds up the other
        // stations.
        const QString invalido = ValidarFiguras(Orcamento);
        if (!invalido.isEmpty())
            throw std::runtime_error(invalido.toStdString());
        Database &db = Database::named(QStringLiteral("BD"));
        // Immediate: what is read here stays true until the commit, whatever the other stations do.
        Transaction tr(db);
        // Returning here leaves tr uncommitted, and r already carries the reason.
        if (!ConferirOrcamentoGravado(Orcamento.ID, Gravacao.Lido, r))
            return r;
        // Approved and cancelled are final; an open budget, or one whose stored status is invalid,
        // may change its status (and an approval then takes the stock).
        const int statusGravado = r.Atual.StatusID;
        // Judged from the stored status, not from the window's. Saving an approved budget again
        // therefore gives Aprovado false, and its stock is not taken a second time.
        const bool statusFinal = statusGravado == stCancelado + 1 || statusGravado == StAprovado + 1;
        if (statusFinal && Orcamento.StatusID != statusGravado)
            throw std::runtime_error(
                QStringLiteral("um orçamento aprovado ou cancelado não muda mais de status").toStdString());
        r.Aprovado = !statusFinal && Orcamento.StatusID == StAprovado + 1;

        // The order matters: the line write may add or remove lines, so it precedes the positions.
        EscreverLinhas(Gravacao.Linhas, r);
        GravarDesenhos(db, Orcamento.ID, Gravacao.Desenhos);
        GravarOrdemLinhas(db, Orcamento.ID, Gravacao.OrdemLinhas);
        // Writes the whole row, including the value and additional costs the caller computed. The
        // recalculation below has to come later, or these would overwrite its results.
        if (!Orcamento.Atualizar(false))
            throw std::runtime_error(Orcamento.UltimoErro().toStdString());
        // Inside the transaction, so a failed stock decrease also undoes the approval.
        if (r.Aprovado && !TProduto::BaixaEstoque(Orcamento.ID))
            throw std::runtime_error(QStringLiteral("baixa de estoque: %1").arg(UltimaFalha()).toStdString());
        RecalcularOrcamentoGravado(db, Orcamento.ID);
        // Read again before the commit, so that r.Atual holds the recomputed value and can serve
        // as the next save's point of comparison.
        r.Atual = TOrcamento();
        r.Atual.ObterDados(Orcamento.ID);
        tr.commit();
    } catch (const std::exception &e) {
        r.Erro = CausaErro(e);
        // It was set before the writes; after a failure nothing was approved, so it must not stay
        // true.
        r.Aprovado = false;
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação do orçamento %1").arg(Orcamento.OrcamentoN), r.Erro);
        return r;
    }
    Orcamento.Valor = r.Atual.Valor;
    r.Gravado = true;
    return r;
}

TResultadoGravacao GravarDocumento(TOrcamentoDocumento &Documento, int FuncionarioID, const TEscritaLinhas &Linhas)
{
    // Must come before the copy below, which takes the row with its lists already encoded as text.
    Documento.CodificarListas();
    // The document keeps what the user chose (a blank status too, which the Save button refuses);
    // what is written is a copy.
    TOrcamento o = Documento.Orcamento;
    o.StatusID = StatusIDGravar(o.StatusID, Documento.Lido.StatusID);
    o.FuncionarioRespOrcEdicaoID = FuncionarioID;
    o.DataHoraAlteracao = TextoDataHoraAlteracao(Agora());
    // A provisional value from the lines in memory; the save replaces it with the one computed
    // from the stored lines.
    o.Valor = Documento.Totais().ValorTotalVenda;
    TGravacaoOrcamento gravacao;
    gravacao.Desenhos = Documento.Desenhos;
    gravacao.OrdemLinhas.reserve(Documento.Linhas.size());
    for (const TLinhaOrcamento &l : std::as_const(Documento.Linhas))
        gravacao.OrdemLinhas << l.Item.ID;
    gravacao.Lido = Documento.Lido;
    gravacao.Linhas = Linhas;
    const TResultadoGravacao r = GravarOrcamento(o, gravacao);
    if (!r.Gravado)
        return r;
    // Without this, the next save would compare against the old row and take the user's own
    // changes for another station's.
    Documento.Lido = r.Atual;
    Documento.Orcamento.Valor = o.Valor;
    Documento.Orcamento.FuncionarioRespOrcEdicaoID = o.FuncionarioRespOrcEdicaoID;
    Documento.Orcamento.DataHoraAlteracao = o.DataHoraAlteracao;
    // Mirrors in memory the positions 1 to n that the save has just given to these same lines.
    for (int i = 0; i < Documento.Linhas.size(); ++i)
        Documento.Linhas[i].Item.OrdemItem = i + 1;
    return r;
}

TResultadoGravacao GravarLinhasOrcamento(int OrcamentoID, const TEscritaLinhas &Linhas)
{
    TResultadoGravacao r;
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        Transaction tr(db);
        // No window read the budget: what is stored now is checked (locked or gone).
        TOrcamento armazenado;
        // The row is compared with one read in this same transaction, so no column can differ, and
        // only the existence and lock tests have effect.
        armazenado.ObterDados(OrcamentoID);
        if (!ConferirOrcamentoGravado(OrcamentoID, armazenado, r))
            return r;
        EscreverLinhas(Linhas, r);
        RecalcularOrcamentoGravado(db, OrcamentoID);
        r.Atual = TOrcamento();
        r.Atual.ObterDados(OrcamentoID);
        tr.commit();
    } catch (const std::exception &e) {
        r.Erro = CausaErro(e);
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação dos itens do orçamento %1").arg(r.Atual.OrcamentoN),
                       r.Erro);
        return r;
    }
    r.Gravado = true;
    return r;
}

QString TextoDataHoraAlteracao(const QDateTime &Momento)
{
    return LocaleBR().toString(Momento.date(), QLocale::ShortFormat) + QStringLiteral(" - ")
        + LocaleBR().toString(Momento.time(), QLocale::ShortFormat);
}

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
        inserir.reset();
    }
}

// One prepared statement for every line: only the position changes. Lines another station
// added keep their order among themselves after the ones shown here (numbered again later).
void GravarOrdemLinhas(Database &db, int OrcamentoID, const QVector<int> &OrdemLinhas)
{
    if (OrdemLinhas.isEmpty())
        return;
    Statement afastar(db,
                      QStringLiteral("UPDATE tb_Orcamento_Itens_Descricao SET ordemItem = COALESCE(ordemItem, 0)"
                                     " + 1000000 WHERE orcamentoID = :ORC"),
                      Statement::Reuse);
    afastar.bind(QStringLiteral("ORC"), OrcamentoID).exec();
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

double RecalcularOrcamentoGravado(Database &db, int OrcamentoID)
{
    Statement linhas(db,
                     QStringLiteral("SELECT ID, ordemItem, valorVenda FROM tb_Orcamento_Itens_Descricao"
                                    " WHERE orcamentoID = :ORC ORDER BY ordemItem, ID"),
                     Statement::Reuse);
    linhas.bind(QStringLiteral("ORC"), OrcamentoID);
    QVector<QPair<int, int>> renumerar; // (ID, new position)
    double subtotal = 0;
    int posicao = 0;
    while (linhas.next()) {
        ++posicao;
        if (linhas.isNull(1) || linhas.value(1).toInt() != posicao)
            renumerar.append({linhas.value(0).toInt(), posicao});
        subtotal += linhas.value(2).toDouble();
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
    Statement desconto(db, QStringLiteral("SELECT desconto FROM tb_Orcamento WHERE ID = :ORC"), Statement::Reuse);
    desconto.bind(QStringLiteral("ORC"), OrcamentoID);
    const double percentual = desconto.next() ? desconto.value(0).toDouble() : 0.0;
    // The same figure the editor shows: the pure totals over the lines in their order.
    const double valor = CalcularTotais(0, subtotal, percentual, 0, {}).ValorTotalVenda;
    Statement gravar(db, QStringLiteral("UPDATE tb_Orcamento SET valorOrcamento = :VALOR WHERE ID = :ORC"),
                     Statement::Reuse);
    gravar.bind(QStringLiteral("VALOR"), valor).bind(QStringLiteral("ORC"), OrcamentoID).exec();
    return valor;
}

namespace {

// The percents the user types; the value is recomputed from the lines.
QString ValidarFiguras(const TOrcamento &o)
{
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
    if (Atual.StatusID != Lido.StatusID) {
        if (Atual.StatusID == StAprovado + 1)
            oQue = QStringLiteral("aprovado");
        else if (Atual.StatusID == stCancelado + 1)
            oQue = QStringLiteral("cancelado");
    }
    return QStringLiteral("O orçamento %1 foi %2 em outra estação depois de aberto nesta janela.")
        .arg(NumeroOrcamentoExibicao(Atual.OrcamentoN, Atual.Revisao), oQue);
}

} // namespace

TResultadoGravacao GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao)
{
    TResultadoGravacao r;
    try {
        const QString invalido = ValidarFiguras(Orcamento);
        if (!invalido.isEmpty())
            throw std::runtime_error(invalido.toStdString());
        Database &db = Database::named(QStringLiteral("BD"));
        // Immediate: what is read here stays true until the commit, whatever the other stations do.
        Transaction tr(db);
        r.Atual.ObterDados(Orcamento.ID);
        if (Orcamento.ID <= 0 || r.Atual.ID != Orcamento.ID)
            throw std::runtime_error(
                QStringLiteral("o orçamento não existe mais (pode ter sido excluído em outra estação)").toStdString());
        // The value follows the lines, which any station may change: it is recomputed below.
        QStringList diferentes = ColunasDiferentes(r.Atual, Gravacao.Lido);
        diferentes.removeAll(QStringLiteral("valorOrcamento"));
        if (!diferentes.isEmpty()) {
            r.AlteradoEmOutraEstacao = true;
            r.Erro = MotivoAlteradoEmOutraEstacao(Gravacao.Lido, r.Atual);
            RegistrarFalha(lcBudgets(), QStringLiteral("Gravação do orçamento %1").arg(Orcamento.OrcamentoN),
                           r.Erro + QStringLiteral(" Colunas: ") + diferentes.join(QStringLiteral(", ")));
            return r;
        }
        // Approved and cancelled are final; an open budget, or one whose stored status is invalid,
        // may change its status (and an approval then takes the stock).
        const int statusGravado = r.Atual.StatusID;
        const bool statusFinal = statusGravado == stCancelado + 1 || statusGravado == StAprovado + 1;
        if (statusFinal && Orcamento.StatusID != statusGravado)
            throw std::runtime_error(
                QStringLiteral("um orçamento aprovado ou cancelado não muda mais de status").toStdString());
        r.Aprovado = !statusFinal && Orcamento.StatusID == StAprovado + 1;

        GravarDesenhos(db, Orcamento.ID, Gravacao.Desenhos);
        GravarOrdemLinhas(db, Orcamento.ID, Gravacao.OrdemLinhas);
        if (!Orcamento.Atualizar(false))
            throw std::runtime_error(Orcamento.UltimoErro().toStdString());
        if (r.Aprovado && !TProduto::BaixaEstoque(Orcamento.ID))
            throw std::runtime_error(QStringLiteral("baixa de estoque: %1").arg(UltimaFalha()).toStdString());
        RecalcularOrcamentoGravado(db, Orcamento.ID);
        r.Atual = TOrcamento();
        r.Atual.ObterDados(Orcamento.ID);
        tr.commit();
    } catch (const std::exception &e) {
        r.Erro = CausaErro(e);
        r.Aprovado = false;
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação do orçamento %1").arg(Orcamento.OrcamentoN), r.Erro);
        return r;
    }
    Orcamento.Valor = r.Atual.Valor;
    r.Gravado = true;
    return r;
}

TResultadoGravacao GravarDocumento(TOrcamentoDocumento &Documento, int FuncionarioID)
{
    Documento.CodificarListas();
    // The document keeps what the user chose (a blank status too, which the Save button refuses);
    // what is written is a copy.
    TOrcamento o = Documento.Orcamento;
    o.StatusID = StatusIDGravar(o.StatusID, Documento.Lido.StatusID);
    o.FuncionarioRespOrcEdicaoID = FuncionarioID;
    o.DataHoraAlteracao = TextoDataHoraAlteracao(Agora());
    o.Valor = Documento.Totais().ValorTotalVenda;
    TGravacaoOrcamento gravacao;
    gravacao.Desenhos = Documento.Desenhos;
    gravacao.OrdemLinhas.reserve(Documento.Linhas.size());
    for (const TLinhaOrcamento &l : std::as_const(Documento.Linhas))
        gravacao.OrdemLinhas << l.Item.ID;
    gravacao.Lido = Documento.Lido;
    const TResultadoGravacao r = GravarOrcamento(o, gravacao);
    if (!r.Gravado)
        return r;
    Documento.Lido = r.Atual;
    Documento.Orcamento.Valor = o.Valor;
    Documento.Orcamento.FuncionarioRespOrcEdicaoID = o.FuncionarioRespOrcEdicaoID;
    Documento.Orcamento.DataHoraAlteracao = o.DataHoraAlteracao;
    for (int i = 0; i < Documento.Linhas.size(); ++i)
        Documento.Linhas[i].Item.OrdemItem = i + 1;
    return r;
}

QString TextoDataHoraAlteracao(const QDateTime &Momento)
{
    return LocaleBR().toString(Momento.date(), QLocale::ShortFormat) + QStringLiteral(" - ")
        + LocaleBR().toString(Momento.time(), QLocale::ShortFormat);
}

#include "budgets/uGravacaoOrcamento.h"

#include "budgets/uOrcamento.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uLog.h"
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

// One prepared statement for every line: only the position changes.
void GravarOrdemLinhas(Database &db, int OrcamentoID, const QVector<int> &OrdemLinhas)
{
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

bool GravarOrcamento(TOrcamento &Orcamento, const TGravacaoOrcamento &Gravacao, QString &Erro)
{
    try {
        Database &db = Database::named(QStringLiteral("BD"));
        Transaction tr(db);
        GravarDesenhos(db, Orcamento.ID, Gravacao.Desenhos);
        GravarOrdemLinhas(db, Orcamento.ID, Gravacao.OrdemLinhas);
        if (Gravacao.BaixarEstoque && !TProduto::BaixaEstoque(Orcamento.ID))
            throw std::runtime_error(QStringLiteral("baixa de estoque: %1").arg(UltimaFalha()).toStdString());
        if (!Orcamento.Atualizar(false))
            throw std::runtime_error(Orcamento.UltimoErro().toStdString());
        tr.commit();
    } catch (const std::exception &e) {
        Erro = CausaErro(e);
        RegistrarFalha(lcBudgets(), QStringLiteral("Gravação do orçamento %1").arg(Orcamento.OrcamentoN), Erro);
        return false;
    }
    Erro.clear();
    return true;
}

QString TextoDataHoraAlteracao(const QDateTime &Momento)
{
    return LocaleBR().toString(Momento.date(), QLocale::ShortFormat) + QStringLiteral(" - ")
        + LocaleBR().toString(Momento.time(), QLocale::ShortFormat);
}

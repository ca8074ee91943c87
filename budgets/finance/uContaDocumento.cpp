/*
 * Loads, checks, saves and deletes a payable or receivable account together with its installments
 * and its attached documents. Tipo selects the entity class and, as a code, marks the child rows
 * that belong to it. Salvar passes the installments through LerParcelas and then writes the
 * account and its children in one transaction; on an edit the old children are deleted and
 * inserted afresh. Amounts are held as double but compared and summed in whole centavos. Failures
 * come back as texts or notices, and standard exceptions raised by the database work are caught in
 * Carregar, Salvar and Excluir.
 */
#include "budgets/finance/uContaDocumento.h"

#include "budgets/finance/uContaPagar.h"
#include "budgets/finance/uContaReceber.h"
#include "budgets/finance/uParcelamento.h"
#include "budgets/uFormulariosOrcamentos.h"
#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uLimitesNumero.h"
#include "core/uLog.h"
#include "platform/Database.h"
#include "registries/uPessoa.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<TContaFinanceira> NovaEntidade(TContaTipo Tipo)
{
    if (Tipo == cPagar)
        return std::make_unique<TContaPagar>();
    return std::make_unique<TContaReceber>();
}

// Turns a failed call into an exception, so that inside a transaction the control leaves the block
// before reaching commit().
[[noreturn]] void Falhar(const QString &Causa)
{
    throw std::runtime_error(Causa.toStdString());
}

// The account key alone is not enough: the child tables hold rows of payables and receivables side
// by side, and tipoConta tells them apart.
TClausulaSQL DaConta(TContaTipo Tipo, int ContaID)
{
    return TClausulaSQL(QStringLiteral("contaID = :CONTA AND tipoConta = :TIPO"))
        .Param(QStringLiteral("CONTA"), ContaID)
        .Param(QStringLiteral("TIPO"), CodigoConta(Tipo));
}

// Must run inside the caller's transaction, since it deletes from two tables and a failure in the
// second must not leave the first emptied.
void ApagarFilhos(TContaTipo Tipo, int ContaID)
{
    TParcelasContas parcelas;
    if (!parcelas.DeletarSQL(DaConta(Tipo, ContaID)))
        Falhar(parcelas.UltimoErro());
    TDocComprovante comprovantes;
    if (!comprovantes.DeletarSQL(DaConta(Tipo, ContaID)))
        Falhar(comprovantes.UltimoErro());
}

// One prepared statement per kind of row, not a write of the mapping (and its savepoint) per row.
void InserirParcelas(QVector<TParcelasContas> &Parcelas, const QString &Tipo, int ContaID)
{
    Database &db = Database::named(QStringLiteral("BD"));
    Statement st(db,
                 QStringLiteral("INSERT INTO tb_Parcelas_Contas (tipoConta, contaID, parcela, dataVencimento, "
                                "dataPagamento, pago, valor) VALUES (:TIPO, :CONTA, :PARCELA, :VENCIMENTO, "
                                ":PAGAMENTO, :PAGO, :VALOR)"),
                 Statement::Reuse);
    for (TParcelasContas &p : Parcelas) {
        // The key is filled in here because a new account has none until its own row has been
        // inserted.
        p.ContaID = ContaID;
        p.TipoConta = Tipo;
        // An unpaid installment is stored with NULL as its payment date and 0 as paid, whatever
        // DataPagamento holds.
        st.bind(QStringLiteral("TIPO"), Tipo)
            .bind(QStringLiteral("CONTA"), ContaID)
            .bind(QStringLiteral("PARCELA"), p.Parcela)
            .bind(QStringLiteral("VENCIMENTO"), p.DataVencimento)
            .bind(QStringLiteral("PAGAMENTO"), p.Pago ? QVariant(p.DataPagamento) : QVariant())
            .bind(QStringLiteral("PAGO"), p.Pago ? 1 : 0)
            .bind(QStringLiteral("VALOR"), p.Valor);
        st.exec();
        // Makes the prepared statement ready to run again with the next row's values.
        st.reset();
        // Has to be read before the next insert on this connection replaces it.
        p.ID = int(db.lastInsertId());
    }
}

void InserirComprovantes(QVector<TDocComprovante> &Comprovantes, const QString &Tipo, int ContaID)
{
    Database &db = Database::named(QStringLiteral("BD"));
    Statement st(db,
                 QStringLiteral("INSERT INTO tb_DocComprovante (contaID, tipoConta, nomeOrigem, nomeAcesso, "
                                "descricaoDocumento) VALUES (:CONTA, :TIPO, :ORIGEM, :ACESSO, :DESCRICAO)"),
                 Statement::Reuse);
    for (TDocComprovante &c : Comprovantes) {
        c.ContaID = ContaID;
        c.TipoConta = Tipo;
        st.bind(QStringLiteral("CONTA"), ContaID)
            .bind(QStringLiteral("TIPO"), Tipo)
            .bind(QStringLiteral("ORIGEM"), c.NomeOrigem)
            .bind(QStringLiteral("ACESSO"), c.NomeAcesso)
            .bind(QStringLiteral("DESCRICAO"), c.DescricaoDocumento);
        st.exec();
        st.reset();
        // An edit inserts the documents again, so their keys change with each save; the caller's
        // list receives the new ones.
        c.ID = int(db.lastInsertId());
    }
}

// The row an edited account updates must still be there: another station may have deleted it,
// and its installments would then belong to no account.
void ExigirConta(const TContaFinanceira &Conta)
{
    // The table name comes from the entity's mapping and is concatenated because SQL cannot bind a
    // name as a parameter; the key is bound.
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT COUNT(*) FROM ") + Conta.Entidade().Tabela().NomeTabela
                     + QStringLiteral(" WHERE ID = :ID"),
                 Statement::Reuse);
    st.bind(QStringLiteral("ID"), Conta.ID);
    if (!st.next() || st.value(0).toInt() == 0)
        Falhar(QStringLiteral("a conta %1 não existe mais: foi excluída em outra estação.").arg(Conta.ID));
}

TAvisoConta Aviso(const QString &Titulo, const QString &Texto)
{
    return {Titulo, Texto};
}

// Oque completes the sentence, article included: "um pagador" gives "Por favor, defina um
// pagador."
TAvisoConta EmBranco(const QString &Oque)
{
    return Aviso(QStringLiteral("Informação em branco"), QStringLiteral("Por favor, defina %1.").arg(Oque));
}

} // namespace

TContaDocumento TContaDocumento::ReceberDoOrcamento(const TParamCadConta &Orcamento)
{
    // The result is a receivable that exists only in memory, without installments; nothing is
    // written until Salvar.
    TContaDocumento conta(cReceber);
    conta.OrcamentoNumero = Orcamento.EdtOrcamento;
    conta.PessoaID = Orcamento.CombBeneficiario;
    conta.Valor = Orcamento.EdtNValor;
    return conta;
}

QString TContaDocumento::GerarParcelas(int Qtde, int PassoMeses, const QDate &Inicio)
{
    // Cleared before any check, so a refused request leaves no installments from an earlier one.
    // The returned text is the reason for refusal; an empty text means no error.
    Parcelas.clear();
    const QString erro = ValidarValorConta(Valor, QStringLiteral("O valor da conta"));
    if (!erro.isEmpty())
        return erro;
    const TCentavos total = ParaCentavos(Valor);
    // A total of zero is not an error: there is nothing to split, and the list stays empty.
    if (total <= 0)
        return QString();
    // Each installment needs at least one centavo. R$ 0,05 in 10 parts is 5 < 10 and is refused,
    // while R$ 0,10 in 10 parts passes.
    if (Qtde >= 1 && total < Qtde)
        return QStringLiteral("R$ %1 não pode ser dividido em %2 parcelas: cada uma teria menos de R$ 0,01.")
            .arg(FormatarValor(DeCentavos(total)))
            .arg(Qtde);
    // The leading :: selects the free function, which this method's own name would otherwise hide.
    for (const TParcelaGerada &p : ::GerarParcelas(total, Qtde, PassoMeses, Inicio))
        Parcelas.append({p.DataVencimento, DeCentavos(p.Valor), QString()});
    return QString();
}

bool TContaDocumento::Carregar(int ContaID)
{
    try {
        std::unique_ptr<TContaFinanceira> conta = NovaEntidade(Tipo);
        conta->ObterDados(ContaID);
        // The account counts as found only if the entity now carries the requested key. Keys of 0
        // or less are refused separately, since an entity that was never filled could match them.
        if (ContaID <= 0 || conta->ID != ContaID) {
            m_erro = QStringLiteral("A conta %1 não foi encontrada.").arg(ContaID);
            return false;
        }
        // Both lists are read before any account field is copied, so a query that throws leaves
        // the document as it was.
        const TClausulaSQL daConta = QStringLiteral("WHERE ") + DaConta(Tipo, ContaID);
        const QVector<TParcelasContas> parcelas
            = TKVORM::ObterLista<TParcelasContas>(daConta + QStringLiteral(" ORDER BY parcela, ID"));
        Comprovantes = TKVORM::ObterLista<TDocComprovante>(daConta + QStringLiteral(" ORDER BY ID"));
        ID = conta->ID;
        DescricaoID = conta->DescricaoID;
        Referencia = conta->Referencia;
        Valor = conta->Valor;
        PessoaID = conta->PessoaID();
        Observacao = conta->Observacao;
        OrcamentoNumero = conta->OrcamentoNumero;
        NotaFiscalNumero = conta->NotaFiscalNumero;
        Parcelas.clear();
        Parcelas.reserve(parcelas.size());
        // The payment date becomes text, empty when unpaid. LerParcelas reads it back under the
        // same convention.
        for (const TParcelasContas &p : parcelas)
            Parcelas.append(
                {p.DataVencimento, p.Valor, DataVazia(p.DataPagamento) ? QString() : FormatarData(p.DataPagamento)});
    } catch (const std::exception &e) {
        m_erro = CausaErro(e);
        RegistrarFalha(lcFinance(), QStringLiteral("Leitura da conta %1 %2").arg(Codigo()).arg(ContaID), m_erro);
        return false;
    }
    m_erro.clear();
    return true;
}

bool TContaDocumento::Salvar()
{
    QVector<TParcelasContas> parcelas;
    // Installments are checked before the total, and only the first problem found is reported.
    // Nothing has been written at this point.
    TAvisoConta aviso = LerParcelas(*this, &parcelas);
    if (aviso.Vazio()) {
        const QString erro = ValidarValorConta(Valor, QStringLiteral("O valor da conta"));
        if (!erro.isEmpty())
            aviso = Aviso(QStringLiteral("Informação Válida"), erro);
    }
    if (!aviso.Vazio()) {
        m_erro = aviso.Texto;
        RegistrarFalha(lcFinance(), QStringLiteral("Parcelas da conta %1 recusadas").arg(Codigo()), m_erro);
        return false;
    }
    std::unique_ptr<TContaFinanceira> conta = NovaEntidade(Tipo);
    conta->ID = ID;
    conta->DescricaoID = DescricaoID;
    conta->Referencia = Referencia;
    // Going through centavos removes fractions of a centavo, so the total is stored with the same
    // precision as the installments.
    conta->Valor = DeCentavos(ParaCentavos(Valor));
    conta->DefinirPessoaID(PessoaID);
    conta->Observacao = Observacao;
    conta->OrcamentoNumero = OrcamentoNumero;
    conta->NotaFiscalNumero = NotaFiscalNumero;
    // Works on a copy, because inserting overwrites the keys; after a failure the document keeps
    // its own list.
    QVector<TDocComprovante> comprovantes = Comprovantes;
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        if (Novo()) {
            if (!conta->Salvar())
                Falhar(conta->UltimoErro());
        } else {
            // Checked inside the transaction and before the children are touched, so a vanished
            // account stops the save with a clear message.
            ExigirConta(*conta);
            if (!conta->Atualizar())
                Falhar(conta->UltimoErro());
            // Replacing all the children spares comparing old and new lists: rows the user removed
            // simply are not inserted again.
            ApagarFilhos(Tipo, ID);
        }
        // Uses the entity's key, not the document's, which for a new account is not set yet.
        InserirParcelas(parcelas, Codigo(), conta->ID);
        InserirComprovantes(comprovantes, Codigo(), conta->ID);
        tr.commit();
    } catch (const std::exception &e) {
        // The document has not been changed yet, so Novo() still tells an insertion from an update
        // and the save can be tried again.
        m_erro = CausaErro(e);
        RegistrarFalha(lcFinance(),
                       Novo() ? QStringLiteral("Inclusão da conta %1").arg(Codigo())
                              : QStringLiteral("Gravação da conta %1 %2").arg(Codigo()).arg(ID),
                       m_erro);
        return false;
    }
    // Results are copied back only after the commit. The indexes match because LerParcelas
    // converts each line in order or refuses the whole list.
    ID = conta->ID;
    Valor = conta->Valor;
    for (qsizetype i = 0; i < Parcelas.size(); ++i)
        Parcelas[i].Valor = parcelas.at(i).Valor;
    Comprovantes = comprovantes;
    m_erro.clear();
    return true;
}

bool TContaDocumento::Excluir(TContaTipo Tipo, int ContaID, QString *Erro)
{
    try {
        Transaction tr(Database::named(QStringLiteral("BD")));
        // Children go first and the account last, all in one transaction, so a failed deletion
        // does not leave an account stripped of its installments.
        ApagarFilhos(Tipo, ContaID);
        std::unique_ptr<TContaFinanceira> conta = NovaEntidade(Tipo);
        conta->ID = ContaID;
        if (!conta->Deletar())
            Falhar(conta->UltimoErro());
        tr.commit();
    } catch (const std::exception &e) {
        const QString causa = CausaErro(e);
        RegistrarFalha(lcFinance(), QStringLiteral("Exclusão da conta %1 %2").arg(CodigoConta(Tipo)).arg(ContaID),
                       causa);
        if (Erro)
            *Erro = causa;
        return false;
    }
    // Erro is optional. On success it is cleared, so a text from an earlier call does not linger.
    if (Erro)
        Erro->clear();
    return true;
}

// Checks the typed lines in order and converts them to rows ready for storage, stopping at the
// first problem. Parcelas is written only when every line passes; a null pointer asks for the
// check alone.
TAvisoConta LerParcelas(const TContaDocumento &Conta, QVector<TParcelasContas> *Parcelas)
{
    const TAvisoConta dataInvalida
        = Aviso(QStringLiteral("Informação Válida"), QStringLiteral("Data Inválida no parcelamento."));
    QVector<TParcelasContas> lidas;
    lidas.reserve(Conta.Parcelas.size());
    TCentavos soma = 0;
    for (const TLinhaParcela &l : Conta.Parcelas) {
        // A value that is no number would reach the centavos as garbage.
        if (!std::isfinite(l.Valor) || l.Valor > ValorMaximoMoeda)
            return Aviso(QStringLiteral("Informação Válida"),
                         ValidarValorConta(l.Valor, QStringLiteral("O valor da parcela %1").arg(lidas.size() + 1)));
        // Testing in centavos refuses amounts that would be stored as zero: 0.001 becomes 0 and
        // counts as blank.
        const TCentavos valor = ParaCentavos(l.Valor);
        if (valor == 0)
            return Aviso(QStringLiteral("Informação Válida"), QStringLiteral("O valor não pode ficar em branco."));
        if (valor < 0)
            return Aviso(QStringLiteral("Informação Válida"),
                         QStringLiteral("O valor da parcela não pode ser negativo."));
        if (!l.DataVencimento.isValid() || DataVazia(l.DataVencimento))
            return dataInvalida;
        TParcelasContas p;
        p.TipoConta = Conta.Codigo();
        p.ContaID = Conta.ID;
        // Numbers follow the position in the list, so removing the second of three lines leaves 1
        // and 2, without a gap.
        p.Parcela = int(lidas.size()) + 1;
        p.DataVencimento = l.DataVencimento;
        p.Valor = DeCentavos(valor);
        // Blank text, spaces included, means unpaid. Anything else must be a readable date and
        // marks the installment as paid.
        if (!l.DataPagamento.trimmed().isEmpty()) {
            if (!LerData(l.DataPagamento, p.DataPagamento))
                return dataInvalida;
            p.Pago = true;
        }
        lidas.append(p);
        soma += valor;
    }
    // Each line respects the maximum, yet together they may pass it: two installments of 60% of
    // the limit are refused here.
    if (soma > ParaCentavos(ValorMaximoMoeda))
        return Aviso(QStringLiteral("Informação Válida"),
                     QStringLiteral("A soma das parcelas, R$ %1, passa do valor máximo de uma conta, R$ %2.")
                         .arg(FormatarValor(DeCentavos(soma)), FormatarValor(ValorMaximoMoeda)));
    if (Parcelas)
        *Parcelas = lidas;
    return {};
}

// Returns the first problem as a notice, or an empty one. PessoaCarregada is the person the
// account had when it was loaded: an existing account may keep a person who has since been
// deactivated, but a new account or a changed person needs an active one. Loaded with 5 and still
// 5, the lookup is skipped; changed to 8, person 8 must be active.
TAvisoConta ValidarConta(const TContaDocumento &Conta, int PessoaCarregada)
{
    const bool pagar = Conta.Tipo == cPagar;
    if (Conta.PessoaID > 0 && (Conta.Novo() || Conta.PessoaID != PessoaCarregada)
        && !TPessoa::PessoaAtiva(Conta.PessoaID))
        return Aviso(QStringLiteral("Orçamento"),
                     QStringLiteral("Por favor, defina %1.")
                         .arg(pagar ? QStringLiteral("outro beneficiário, pois este está desativado")
                                    : QStringLiteral("outro pagador, pois este está desativado")));
    if (Conta.DescricaoID <= 0)
        return EmBranco(QStringLiteral("uma descrição"));
    if (Conta.PessoaID <= 0)
        return EmBranco(pagar ? QStringLiteral("um beneficiário") : QStringLiteral("um pagador"));
    const QString fora = ValidarValorConta(Conta.Valor, QStringLiteral("O valor"));
    if (!fora.isEmpty())
        return Aviso(QStringLiteral("Informação Válida"), fora);
    // ValidarValorConta accepts zero, so the missing amount is caught here.
    if (ParaCentavos(Conta.Valor) == 0)
        return EmBranco(QStringLiteral("o valor"));
    return {};
}

bool AjustarValorAsParcelas(TContaDocumento &Conta)
{
    TCentavos soma = 0;
    for (const TLinhaParcela &l : Conta.Parcelas)
        soma += ParaCentavos(l.Valor);
    if (ParaCentavos(Conta.Valor) == soma)
        return false;
    Conta.Valor = DeCentavos(soma);
    return true;
}

QString ValidarValorConta(double Valor, const QString &Campo)
{
    // Both limits are allowed, and an empty text means the value is accepted. Infinity and NaN
    // fail the first test.
    if (std::isfinite(Valor) && Valor >= 0 && Valor <= ValorMaximoMoeda)
        return QString();
    // A huge number is written in exponent form, not as three hundred digits.
    const QString valor
        = std::isfinite(Valor) && std::abs(Valor) < 1e15 ? FormatarValor(Valor) : QString::number(Valor);
    return QStringLiteral("%1 (%2) não é um número de 0 a %3.").arg(Campo, valor, FormatarValor(ValorMaximoMoeda));
}

TAvisoConta AvisoValorAlterado()
{
    return Aviso(QStringLiteral("Valores"),
                 QStringLiteral("O valor total vai ser alterado de acordo com a soma indicadas nas parcelas"));
}

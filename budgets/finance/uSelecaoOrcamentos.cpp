/*
 * Reads the approved budgets with their clients from the database into plain records.
 */
#include "budgets/finance/uSelecaoOrcamentos.h"

#include "budgets/uOrcamento.h"
#include "budgets/uTiposOrcamento.h"
#include "platform/Database.h"

QVector<TOrcamentoAprovado> OrcamentosAprovados()
{
    // The loop below reads columns by position, so a change to this list must be matched there.
    // The inner join leaves out a budget whose client row does not exist.
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT ORC.orcamentoN AS N_ORCAMENTO, ORC.dataOrcamento AS DATA, ORC.revisao AS REV, "
                                "CLI.nome AS CLIENTE, CLI.ID AS CLIENTE_ID, ORC.valorOrcamento AS VALOR "
                                "FROM tb_Orcamento ORC INNER JOIN tb_Pessoa CLI ON CLI.ID = ORC.clienteID "
                                "WHERE ORC.statusID = :STATUS ORDER BY ORC.ID DESC"),
                 Statement::Reuse);
    st.bind(QStringLiteral("STATUS"), int(StAprovado) + 1); // tb_Status keys are the statuses plus 1
    QVector<TOrcamentoAprovado> orcamentos;
    while (st.next()) {
        TOrcamentoAprovado o;
        o.NOrcamento = NumeroOrcamentoExibicao(st.value(0).toString(), st.value(2).toInt());
        // The first ten characters keep the date alone: "2024-03-05 14:30:00" gives 2024-03-05.
        // Text that does not parse gives an invalid date.
        o.Data = QDate::fromString(st.value(1).toString().left(10), Qt::ISODate);
        o.Cliente = st.value(3).toString();
        o.ClienteID = st.value(4).toInt();
        o.Valor = st.value(5).toDouble();
        orcamentos.append(o);
    }
    return orcamentos;
}

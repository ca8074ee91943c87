/*
 * Reads the persons marked for the agenda and prepares them for the screen and the printed report.
 * The Filtro functions build an extra condition, Consultar adds it to one fixed query, and each
 * row becomes a TContatoAgenda with a flag per role. For the report, ContatosRelatorioAgenda picks
 * the persons, TelefonesAgenda gathers the phones by person id, and PreencherDatasetAgenda joins
 * the two into rows. The phones come from a separate query, so a person with several phones is
 * still a single contact.
 */
#include "registries/uAgenda.h"

#include "core/uFuncoes.h"
#include "core/uKVSQL.h"
#include "core/uOrdemNome.h"
#include "platform/ReportDataset.h"
#include "registries/uPessoa.h"

namespace {

// The roles and profession of a person; one row per person (a role table holds a person once).
const QString SelecaoAgenda = QStringLiteral(
    "SELECT PESSOA.ID AS ID, PESSOA.tipoPessoa AS TIPO, PESSOA.nome AS NOME, PESSOA.email AS EMAIL,"
    " CLIENTE.ID AS CLIENTE_ID, FORNECEDOR.ID AS FORNECEDOR_ID, FUNCIONARIO.ID AS FUNCIONARIO_ID,"
    " FABRICANTE.ID AS FABRICANTE_ID, PROF.nomeProfissao AS PROFISSAO, PF.sexo AS SEXO"
    " FROM \"tb_Pessoa\" PESSOA"
    " LEFT JOIN \"tb_Cliente\" CLIENTE ON CLIENTE.pessoaID = PESSOA.ID"
    " LEFT JOIN \"tb_Fornecedor\" FORNECEDOR ON FORNECEDOR.pessoaID = PESSOA.ID"
    " LEFT JOIN \"tb_Funcionario\" FUNCIONARIO ON FUNCIONARIO.pessoaID = PESSOA.ID"
    " LEFT JOIN \"tb_Fabricante\" FABRICANTE ON FABRICANTE.pessoaID = PESSOA.ID"
    " LEFT JOIN \"tb_Pessoa_Fisica\" PF ON PF.pessoaID = PESSOA.ID"
    " LEFT JOIN \"tb_Profissao\" PROF ON PROF.ID = FUNCIONARIO.profissaoID"
    " WHERE PESSOA.mostrarAgenda = 1 ");

// Runs the agenda query with an optional extra condition. The filter lands right after the WHERE
// condition, so it must be empty or begin with AND, and it can use the aliases of the query, such
// as FABRICANTE.ID.
QVector<TContatoAgenda> Consultar(const TClausulaSQL &filtro)
{
    // The person id breaks ties, so people with the same name come in the same order each time.
    const TKVListItem r
        = TKVSQL::SQLComando(SelecaoAgenda + filtro + QStringLiteral(" ORDER BY ")
                             + OrdemNome(QStringLiteral("PESSOA.nome")) + QStringLiteral(", PESSOA.ID ASC"));
    // Column positions are looked up once, ahead of the loop, rather than by name for each row.
    const int cID = r.IndiceColuna(QStringLiteral("ID"));
    const int cTipo = r.IndiceColuna(QStringLiteral("TIPO"));
    const int cNome = r.IndiceColuna(QStringLiteral("NOME"));
    const int cEmail = r.IndiceColuna(QStringLiteral("EMAIL"));
    const int cCliente = r.IndiceColuna(QStringLiteral("CLIENTE_ID"));
    const int cFornecedor = r.IndiceColuna(QStringLiteral("FORNECEDOR_ID"));
    const int cFuncionario = r.IndiceColuna(QStringLiteral("FUNCIONARIO_ID"));
    const int cFabricante = r.IndiceColuna(QStringLiteral("FABRICANTE_ID"));
    const int cProfissao = r.IndiceColuna(QStringLiteral("PROFISSAO"));
    const int cSexo = r.IndiceColuna(QStringLiteral("SEXO"));
    QVector<TContatoAgenda> contatos;
    contatos.reserve(r.CountItem());
    // Rows of a TKVListItem are counted from 1, hence the <= in the condition.
    for (int i = 1; i <= r.CountItem(); ++i) {
        TContatoAgenda c;
        c.ID = r.Item(i, cID).toInt();
        c.Tipo = r.Item(i, cTipo);
        c.Nome = r.Item(i, cNome);
        c.Email = r.Item(i, cEmail);
        // The LEFT JOIN leaves the role's id NULL when the person has no such role; an empty text
        // here therefore means "not a client". The next three flags follow the same rule, and a
        // person can have several of them set.
        c.Cliente = !r.Item(i, cCliente).isEmpty();
        c.Fornecedor = !r.Item(i, cFornecedor).isEmpty();
        c.Funcionario = !r.Item(i, cFuncionario).isEmpty();
        c.Fabricante = !r.Item(i, cFabricante).isEmpty();
        c.Profissao = r.Item(i, cProfissao);
        c.Sexo = r.Item(i, cSexo);
        contatos.append(c);
    }
    return contatos;
}

} // namespace

// Matches the typed text against the name column kept without accents, so the text loses its
// accents too: " José " is searched as "Jose". The pattern type is lkTodos, where the letter
// filter below uses lkComeco to match the start of the name.
TClausulaSQL FiltroAgendaNome(const QString &texto)
{
    return QStringLiteral("AND ")
        + TKVSQL::Like(QStringLiteral("PESSOA.nome_NAOACENTO"), RemoverAcentos(texto.trimmed()), lkTodos, false, false);
}

TClausulaSQL FiltroAgendaLetra(const QString &letra)
{
    // No letter means no filter: the empty clause makes Consultar return the whole agenda.
    if (letra.isEmpty())
        return {};
    return QStringLiteral("AND ")
        + TKVSQL::Like(QStringLiteral("PESSOA.nome_NAOACENTO"), RemoverAcentos(letra), lkComeco, false, false);
}

QVector<TContatoAgenda> ListarAgenda(const TClausulaSQL &filtro)
{
    return Consultar(filtro);
}

// Being an employee comes before the person type, so an employee of type PF gets an employee
// picture. Any sex other than "M", a blank one included, gives the F picture, and any type other
// than "PF" gives the PJ one.
int ImagemContatoAgenda(const TContatoAgenda &c)
{
    if (c.Funcionario)
        return c.Sexo == QLatin1String("M") ? ImgAgendaFuncionarioM : ImgAgendaFuncionarioF;
    return c.Tipo == QLatin1String("PF") ? ImgAgendaPF : ImgAgendaPJ;
}

// Makes the same choice as ImagemContatoAgenda but returns a resource name; a change to the rules
// must go into both, or a contact gets two different pictures.
QString ImagemRecursoAgenda(const TContatoAgenda &c)
{
    if (c.Funcionario)
        return c.Sexo == QLatin1String("M") ? QStringLiteral("IMG_FUNC_M") : QStringLiteral("IMG_FUNC_F");
    return c.Tipo == QLatin1String("PF") ? QStringLiteral("IMG_PF") : QStringLiteral("IMG_PJ");
}

// 0 or less gives "Nenhum registro", 1 the singular, and 2 gives "Total: 2 registros".
QString TextoTotalAgenda(int total)
{
    if (total <= 0)
        return QStringLiteral("Total: Nenhum registro");
    if (total == 1)
        return QStringLiteral("Total: 1 registro");
    return QStringLiteral("Total: %1 registros").arg(total);
}

// Each role report keeps the persons whose joined role row exists, so somebody who is both client
// and supplier is in both reports. raTodos leaves the switch and runs the query without a filter.
QVector<TContatoAgenda> ContatosRelatorioAgenda(TRelatorioAgenda tipo)
{
    switch (tipo) {
    case raFabricante:
        return Consultar(QStringLiteral("AND FABRICANTE.ID IS NOT NULL"));
    case raFornecedor:
        return Consultar(QStringLiteral("AND FORNECEDOR.ID IS NOT NULL"));
    case raCliente:
        return Consultar(QStringLiteral("AND CLIENTE.ID IS NOT NULL"));
    case raFuncionario:
        return Consultar(QStringLiteral("AND FUNCIONARIO.ID IS NOT NULL"));
    case raTodos:
        break;
    }
    return Consultar({});
}

// Maps a person's id to all of that person's phone lines in one text. The INNER JOINs drop a phone
// whose type or operator has no matching row, and a person without phones gets no key at all.
QHash<int, QString> TelefonesAgenda()
{
    const TKVListItem r = TKVSQL::SQLComando(
        QStringLiteral("SELECT TP.pessoaID AS PESSOA_ID, TP.ddNumero AS DD, TP.telefone AS TELEFONE,"
                       " OP.nomeOperadora AS OPERADORA, TT.descricaoTipo AS DESCRICAO"
                       " FROM \"tb_Telefone_Pessoa\" TP"
                       " INNER JOIN \"tb_Pessoa\" P ON P.ID = TP.pessoaID"
                       " INNER JOIN \"tb_Tipo_Telefone\" TT ON TT.ID = TP.tipoTelefoneID"
                       " INNER JOIN \"tb_Operadora\" OP ON OP.ID = TP.tipoOperadoraID"
                       " WHERE P.mostrarAgenda = 1 ORDER BY TP.pessoaID, TP.ID"));
    QHash<int, QString> telefones;
    // operator[] creates an empty text at a person's first phone and += adds to it after that: two
    // rows for person 7 end up as two entries under key 7, in order of phone id.
    for (int i = 1; i <= r.CountItem(); ++i)
        telefones[r.GetItemList(i, QStringLiteral("PESSOA_ID")).toInt()]
            += TPessoa::LinhaTelefone(r.GetItemList(i, QStringLiteral("DD")), r.GetItemList(i, QStringLiteral("TELEFONE")),
                                      r.GetItemList(i, QStringLiteral("OPERADORA")),
                                      r.GetItemList(i, QStringLiteral("DESCRICAO")));
    return telefones;
}

QString NomeRelatorioAgenda(const TContatoAgenda &c, TRelatorioAgenda tipo)
{
    // The report turns line breaks into <br>; everything the user typed is escaped.
    QString nome = c.Nome.toHtmlEscaped();
    // The <b> labels are added around values already escaped; escaping the finished text instead
    // would print the tags as plain characters.
    if (!c.Email.isEmpty())
        nome += QStringLiteral("\n<b>Email</b>: ") + c.Email.toHtmlEscaped();
    // The profession appears only in the full and the employee reports; an employee who is also a
    // client is listed without it in the client report.
    if ((tipo == raTodos || tipo == raFuncionario) && !c.Profissao.isEmpty())
        nome += QStringLiteral("\n<b>Profissão: </b>") + c.Profissao.toHtmlEscaped();
    return nome;
}

// Rebuilds the dataset with one row per contact, in the order of contatos. telefones is keyed by
// person id, as TelefonesAgenda returns it, and tipo should be the one the contacts were picked
// with, since it decides whether the profession is shown.
void PreencherDatasetAgenda(ReportDataset &dataset, const QVector<TContatoAgenda> &contatos,
                            const QHash<int, QString> &telefones, TRelatorioAgenda tipo)
{
    dataset.clear();
    // The values given to appendRow below follow the order of these fields: name, phones, roles.
    dataset.addField(QStringLiteral("NOME"), ReportDataset::FieldType::Text, 100);
    dataset.addField(QStringLiteral("TELEFONE"), ReportDataset::FieldType::Text, 255);
    dataset.addField(QStringLiteral("TIPO"), ReportDataset::FieldType::Text, 100);
    for (const TContatoAgenda &c : contatos) {
        // The lists end each line in a break; the last one would only add an empty line.
        const QString telefone = telefones.value(c.ID).trimmed();
        // value() gives an empty text for a person missing from the hash, which is how "Não
        // Informado" gets into the phone column.
        dataset.appendRow(
            {NomeRelatorioAgenda(c, tipo), telefone.isEmpty() ? QStringLiteral("Não Informado") : telefone,
             TPessoa::TextoClassificacao(c.Fabricante, c.Fornecedor, c.Cliente, c.Funcionario).trimmed()});
    }
}

QString TemplateAgenda(bool comLogo)
{
    return comLogo ? QStringLiteral("relatorio_agenda_logotipo.tvx") : QStringLiteral("relatorio_agenda.tvx");
}

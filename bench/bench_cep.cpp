// The address picker: the city combo of Minas Gerais (853 municipalities, made up when the
// database does not ship them), and the picker opening with 2000 stored addresses, against raw
// SQLite filling plain Qt widgets with the same rows, in the same run. Prints each time (best
// of the rounds) and the ratio.
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "platform/Database.h"
#include "registries/forms/frmCEP.h"
#include "registries/uEndereco.h"
#include "registries/uTipoLogradouro.h"
#include "tests/support/LocaisTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <cstdio>
#include <sqlite3.h>

// Cidades is a floor, not the exact number: Povoar adds cities only until the state has this many.
// Enderecos is exact, because the opening round compares the grid's row count with it.
static constexpr int Cidades = 853;
static constexpr int Enderecos = 2000;
static constexpr int Rodadas = 15;

// Both are set by Povoar and read by main. g_cidades is counted after the filling, so it stays
// right when the database ships more cities than Cidades, and the check on the combo uses it
// instead of the constant.
static int g_estado = 0;
static int g_cidades = 0;

static void Povoar()
{
    Database &db = Database::named(QStringLiteral("BD"));
    const int brasil = GravarPaisTeste(QStringLiteral("Brasil"), 1);
    g_estado = GravarEstadoTeste(brasil, QStringLiteral("MG"), QStringLiteral("Minas Gerais"));
    Transaction tx(db);
    // Binds the state to :E and returns the first column, or 0 when there is no row. Every query
    // given to it must therefore have an :E parameter.
    const auto valor = [&db](const char *sql) {
        Statement st(db, QString::fromLatin1(sql));
        st.bind(QStringLiteral("E"), g_estado);
        return st.next() ? st.value(0).toInt() : 0;
    };
    // The count already stored is the starting index, so only the shortage is written: from 0
    // cities the names run from 000 to 852, and from 850 only 850, 851 and 852 are added.
    for (int i = valor("SELECT COUNT(*) FROM tb_Cidade WHERE estadoID = :E"); i < Cidades; ++i)
        GravarCidadeTeste(g_estado, QStringLiteral("Município de Teste Número %1").arg(i, 3, 10, QLatin1Char('0')));
    g_cidades = valor("SELECT COUNT(*) FROM tb_Cidade WHERE estadoID = :E");
    // The addresses below are spread over the 50 IDs that start here, so those IDs have to be
    // consecutive cities of this state.
    const int primeira = valor("SELECT MIN(ID) FROM tb_Cidade WHERE estadoID = :E");
    const int tipo = TTipoLogradouro::LocalizarID(QStringLiteral("RUA"));
    for (int i = 0; i < Enderecos; ++i) {
        TDadosEndereco d;
        d.TipoLogradouroID = tipo;
        d.Logradouro = QStringLiteral("DAS FLORES %1").arg(i);
        d.CidadeID = primeira + i % 50;
        d.Bairro = QStringLiteral("BAIRRO %1").arg(i % 200);
        // The prefix alone makes each CEP different: i = 0 gives 30000-000 and i = 1234 gives
        // 31234-234. The street name also carries i, so no two of the 2000 records are equal and
        // the find-or-create call has no repeated address to match.
        d.CEP = QStringLiteral("%1-%2").arg(30000 + i).arg(i % 1000, 3, 10, QLatin1Char('0'));
        LocalizarOuCriarEndereco(d);
    }
    tx.commit();
}

// Returns the smallest result, with -1 meaning that no round has run yet. The round reports its
// own nanoseconds, so each caller decides which setup and cleanup stays outside the clock.
static qint64 Melhor(const std::function<qint64()> &rodada)
{
    qint64 melhor = -1;
    for (int i = 0; i < Rodadas; ++i) {
        const qint64 ns = rodada();
        if (melhor < 0 || ns < melhor)
            melhor = ns;
    }
    return melhor;
}

// Raw C API: one query's rows as (ID, text) pairs.
static QList<QPair<int, QString>> LinhasBrutas(sqlite3 *db, const char *sql, int parametro)
{
    QList<QPair<int, QString>> r;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // A negative parameter means the query has no placeholder to bind.
    if (parametro >= 0)
        sqlite3_bind_int(st, 1, parametro);
    while (sqlite3_step(st) == SQLITE_ROW)
        r.append(
            {sqlite3_column_int(st, 0), QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)))});
    sqlite3_finalize(st);
    return r;
}

// The combo is reused between rounds, so it is cleared first. The blank entry with data -1 keeps
// the same number of items as the form's combo, which is checked for one more than the cities.
static void EncherCombo(QComboBox &c, const QList<QPair<int, QString>> &linhas)
{
    c.clear();
    c.addItem(QString(), -1);
    for (const auto &l : linhas)
        c.addItem(l.second, l.first);
}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is built, so the variable has to be set
    // before that. A value already given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepararProcessoTeste();
    QApplication app(argc, argv);
    TKVMsgBox::DefinirRespondedor(&Respostas());
    PastaTeste pasta;
    Povoar();

    sqlite3 *bruto = nullptr;
    // Opened after Povoar has committed, so this second connection sees all the rows. Being
    // read-only, it cannot change what the form reads.
    sqlite3_open_v2(pasta.arquivoBanco().toUtf8().constData(), &bruto, SQLITE_OPEN_READONLY, nullptr);

    // ---- city combo ----
    TFormCEP form;
    form.show();
    // The state is selected before the clock starts, so the rounds time only the city reload.
    SelecionarID(form.CombUF, g_estado);
    const qint64 cidadesNossas = Melhor([&form] {
        QElapsedTimer t;
        t.start();
        form.CarregarCidades();
        return t.nsecsElapsed();
    });
    if (form.CombCidade->count() != g_cidades + 1)
        std::printf("ERRO: %d cidades no combo\n", form.CombCidade->count());
    QComboBox comboBruto;
    const qint64 cidadesBrutas = Melhor([&] {
        QElapsedTimer t;
        t.start();
        EncherCombo(comboBruto,
                    LinhasBrutas(bruto,
                                 "SELECT ID, nomeCidade FROM tb_Cidade WHERE estadoID = ?1 "
                                 "ORDER BY nomeCidade_NAOACENTO",
                                 g_estado));
        return t.nsecsElapsed();
    });

    // ---- opening ----
    const qint64 aberturaNossa = Melhor([] {
        QElapsedTimer t;
        t.start();
        TFormCEP f;
        f.show();
        // The time is taken before the row count check and before the form is destroyed, so
        // neither is part of the opening.
        const qint64 ns = t.nsecsElapsed();
        if (f.NxGridGridCEP->rowCount() != Enderecos)
            std::printf("ERRO: %d endereços na lista\n", f.NxGridGridCEP->rowCount());
        return ns;
    });
    const qint64 aberturaBruta = Melhor([&] {
        QElapsedTimer t;
        t.start();
        QComboBox paises, estados, tipos;
        EncherCombo(paises, LinhasBrutas(bruto, "SELECT ID, nomePais FROM tb_Pais ORDER BY nomePais", -1));
        EncherCombo(estados,
                    LinhasBrutas(bruto,
                                 "SELECT ID, nomeEstado || ' - ' || siglaUF FROM tb_Estado "
                                 "WHERE paisID = 1",
                                 -1));
        EncherCombo(tipos, LinhasBrutas(bruto, "SELECT ID, descricaoLogradouro FROM tb_TipoLogradouro", -1));
        // The eight columns match the eight of the SELECT below, where ORDER BY 3 sorts by the
        // joined street type and name.
        QTableWidget grid(0, 8);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(
            bruto,
            "SELECT e.ID, e.cep, t.descricaoLogradouro || ' ' || e.logradouro, c.nomeCidade, "
            "b.nomeBairro, s.siglaUF, s.nomeEstado || ' - ' || s.siglaUF, p.nomePais FROM tb_Endereco e "
            "JOIN tb_TipoLogradouro t ON t.ID = e.tipoLogradouroID JOIN tb_Cidade c ON c.ID = e.cidadeID "
            "JOIN tb_Estado s ON s.ID = c.estadoID JOIN tb_Bairro b ON b.ID = e.bairroID "
            "JOIN tb_Pais p ON p.ID = s.paisID ORDER BY 3",
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int linha = grid.rowCount();
            grid.insertRow(linha);
            for (int c = 0; c < 8; ++c)
                grid.setItem(linha, c,
                             new QTableWidgetItem(
                                 QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)))));
        }
        sqlite3_finalize(st);
        // An empty dialog is shown so that the baseline also pays for opening a window.
        QDialog d;
        d.show();
        return t.nsecsElapsed();
    });
    // Building and preparing the form stay outside the clock here; only the address list is timed,
    // to show its share of the opening.
    const qint64 listaNossa = Melhor([] {
        TFormCEP f;
        f.Preparar();
        QElapsedTimer t;
        t.start();
        f.CarregarEnderecos();
        return t.nsecsElapsed();
    });
    sqlite3_close(bruto);

    // Times are kept in nanoseconds, so 12,500,000 prints as 12.50 ms. The ratio divides ours by
    // the raw one, and above 1 means ours is slower.
    std::printf("Combo de cidades (%d cidades): nosso %.2f ms (limite 20 ms), SQLite bruto + QComboBox %.2f ms, "
                "razão %.2fx\n",
                g_cidades, cidadesNossas / 1e6, cidadesBrutas / 1e6, double(cidadesNossas) / double(cidadesBrutas));
    std::printf("Abertura do seletor (%d endereços): nosso %.2f ms (limite 100 ms), SQLite bruto + widgets %.2f ms, "
                "razão %.2fx\n",
                Enderecos, aberturaNossa / 1e6, aberturaBruta / 1e6, double(aberturaNossa) / double(aberturaBruta));
    std::printf("  (dentro da abertura, a lista de endereços: %.2f ms)\n", listaNossa / 1e6);
    return 0;
}

/*
 * Checks the rules that tie access rights together, on vectors of flags indexed by right.
 * MarcarDependencias takes a set of ticked rights and must return it with the implied ones added,
 * while LerPermissao turns a text of '0' and '1' into such a vector. Both are table-driven: each
 * _data slot supplies the rows for the test of the same name. The remaining two tests walk
 * GruposPermissao instead, so their expectations come from the group list itself.
 */
#include "core/uPermissaoAcesso.h"
#include "tests/support/MainTeste.h"

namespace {

TAcesso Com(std::initializer_list<TPermissaoAcesso> direitos)
{
    // Starts at full length with every right off, so Com({}) is a vector of false values and not
    // an empty one. The comparisons depend on that length.
    TAcesso a(QtdePermissoesAcesso, false);
    for (TPermissaoAcesso d : direitos)
        a[d] = true;
    return a;
}

} // namespace

// Lets addColumn and QFETCH carry the type. It stands outside the anonymous namespace because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(TAcesso)

class TestPermissaoAcesso : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void marcarDependencias_data();
    void marcarDependencias();
    void cadaDetalheMarcaSoOAcessoDaSuaArea();
    void lerPermissao_data();
    void lerPermissao();
    void gruposCobremCadaDireitoUmaVez();
};

void TestPermissaoAcesso::marcarDependencias_data()
{
    QTest::addColumn<TAcesso>("marcadas");
    QTest::addColumn<TAcesso>("esperadas");
    QTest::newRow("nada") << Com({}) << Com({});
    QTest::newRow("acesso sozinho não marca nada") << Com({paClienteAcesso}) << Com({paClienteAcesso});
    QTest::newRow("editar produto marca o acesso, também depois de desmarcado")
        << Com({paProdutoEditar}) << Com({paProdutoAcesso, paProdutoEditar});
    QTest::newRow("perfil completo marca detalhes e acesso da agenda")
        << Com({paAgendaVisualizarPerfil})
        << Com({paAgendaAcesso, paAgendaVisualizarDetalheBasico, paAgendaVisualizarPerfil});
    QTest::newRow("detalhes básicos marca só o acesso")
        << Com({paAgendaVisualizarDetalheBasico}) << Com({paAgendaAcesso, paAgendaVisualizarDetalheBasico});
    QTest::newRow("revisão de orçamento marca o acesso")
        << Com({paOrcamentoRevisao}) << Com({paOrcamentoAcesso, paOrcamentoRevisao});
    QTest::newRow("deletar usuário marca o acesso do controle")
        << Com({paControlePermissaoDeletar}) << Com({paControlePermissaoAcesso, paControlePermissaoDeletar});
    QTest::newRow("áreas sem direito de acesso ficam como estão")
        << Com({paUsuarioTrocarUsuario, paSistemaBackup, paCadastroTercDeletar, paInfoEmpresaAcesso})
        << Com({paUsuarioTrocarUsuario, paSistemaBackup, paCadastroTercDeletar, paInfoEmpresaAcesso});
    QTest::newRow("várias áreas de uma vez") << Com({paServicoIncluir, paFinanceiroDeletar, paFuncionarioEditar})
                                             << Com({paServicoAcesso, paServicoIncluir, paFinanceiroAcesso,
                                                     paFinanceiroDeletar, paFuncionarioAcesso, paFuncionarioEditar});
    QTest::newRow("nunca desmarca") << TAcesso(QtdePermissoesAcesso, true) << TAcesso(QtdePermissoesAcesso, true);
    // Five flags with only index 4 on, which is paProdutoIncluir: the result must grow to full
    // length and also gain paProdutoAcesso.
    QTest::newRow("texto curto é completado")
        << TAcesso {false, false, false, false, true} << Com({paProdutoAcesso, paProdutoIncluir});
}

void TestPermissaoAcesso::marcarDependencias()
{
    QFETCH(TAcesso, marcadas);
    QFETCH(TAcesso, esperadas);
    QCOMPARE(MarcarDependencias(marcadas), esperadas);
}

void TestPermissaoAcesso::cadaDetalheMarcaSoOAcessoDaSuaArea()
{
    // Every right of the four-right areas: a detailed one brings exactly its area's first right.
    for (const TGrupoPermissao &g : GruposPermissao()) {
        // The one-for-one rule below does not hold everywhere: in the agenda, the complete profile
        // brings two further rights.
        if (g.Permissoes.size() != 4)
            continue;
        for (int i = 1; i < 4; ++i) {
            const TAcesso r = MarcarDependencias(Com({g.Permissoes[i]}));
            QVERIFY2(r == Com({g.Permissoes[0], g.Permissoes[i]}), qPrintable(g.Nome));
        }
    }
}

void TestPermissaoAcesso::lerPermissao_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<TAcesso>("esperadas");
    QTest::newRow("vazio") << "" << Com({});
    QTest::newRow("curto: o resto não") << "1001" << Com({paAgendaAcesso, paProdutoAcesso});
    // Position decides the right: 'x' at 0 and '?' at 2 read as off, the '1' at 1 and at 3 as on.
    QTest::newRow("só '1' conta") << "x1?1" << Com({paAgendaVisualizarDetalheBasico, paProdutoAcesso});
    // The three ones sit at positions 48 to 50 and must be dropped.
    QTest::newRow("além de 48 não conta") << QString(48, QLatin1Char('0')) + "111" << Com({});
    QTest::newRow("tudo") << QString(48, QLatin1Char('1')) << TAcesso(QtdePermissoesAcesso, true);
}

void TestPermissaoAcesso::lerPermissao()
{
    QFETCH(QString, texto);
    QFETCH(TAcesso, esperadas);
    QCOMPARE(LerPermissao(texto), esperadas);
}

void TestPermissaoAcesso::gruposCobremCadaDireitoUmaVez()
{
    // Uses the right as index, so a right left out shows as 0 and one listed twice as 2.
    QVector<int> vezes(QtdePermissoesAcesso, 0);
    for (const TGrupoPermissao &g : GruposPermissao())
        for (TPermissaoAcesso p : g.Permissoes)
            ++vezes[p];
    QCOMPARE(vezes, QVector<int>(QtdePermissoesAcesso, 1));
    QCOMPARE(GruposPermissao().size(), 14);
}

TAVOLITE_TEST_MAIN(TestPermissaoAcesso)
#include "tst_permissaoacesso.moc"

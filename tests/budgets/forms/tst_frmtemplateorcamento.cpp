/*
 * Checks the budget template chooser, which lists the sections of template_orcamento.ini, previews
 * the picture of the selected one and saves its template file in the configuration. A test first
 * writes the ini file and, where the initial selection matters, the configured template; only then
 * does it open the form through Abrir, since the form picks both up as it opens. Results are read
 * from the list, from the shared ConfigSys() object, from the config file and from
 * tb_Configuracao.
 */
#include "budgets/forms/frmTemplateOrcamento.h"
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uTemplates.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The folder and the file name are joined without a separator, so the folder has to end in one.
QString ArquivoIni()
{
    return DiretorioSistema(dsDadosComuns) + QStringLiteral("template_orcamento.ini");
}

// Truncating means that an empty texto leaves an empty file, which semSelecaoOKDesabilitado needs.
// The file is closed on return, so a form opened next reads the complete text.
void EscreverIni(const QString &texto)
{
    QFile f(ArquivoIni());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

// Joins each visible text with its section, as in "Básico|sem_template". Two entries may share a
// description, and only the section tells them apart.
QStringList Entradas(const TFormTemplateOrcamento &f)
{
    QStringList l;
    for (int i = 0; i < f.ListBXTemplate->count(); ++i)
        l << f.ListBXTemplate->item(i)->text() + QLatin1Char('|') + f.SecaoEntrada(i);
    return l;
}

// Sections in file order, not alphabetical, two descriptions alike, one section not named after
// its description, one without a template key and one whose picture is missing.
const char *const IniTeste = R"([zeta]
descricao=Zeta Compacto
template=zeta.tvx
imgvisualizacao=orcamento_simples.png

[orcamento_padrao]
descricao=Orçamento Padrão
template=orcamento_padrao.tvx
imgvisualizacao=orcamento_padrao.png

[meu_modelo]
descricao=Ágil do João
template=joao.tvx
imgvisualizacao=nao_existe.png

[sem_template]
descricao=Básico

[copia]
descricao=Orçamento Padrão
template=copia_padrao.tvx
)";

} // namespace

class TestFrmTemplateOrcamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    // The form goes first, while the files and the database it works on still exist. The member
    // order gives the same sequence on destruction, because m_form is declared last.
    void cleanup()
    {
        m_form.reset();
        m_pasta.reset();
    }
    void nomeSecao_data();
    void nomeSecao();
    void modelosEnviados();
    void ordemEscolhaEFigura();
    void salvaEscolha_data();
    void salvaEscolha();
    void semSelecaoOKDesabilitado();

private:
    TFormTemplateOrcamento &Abrir();
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormTemplateOrcamento> m_form;
};

void TestFrmTemplateOrcamento::init()
{
    m_pasta = std::make_unique<PastaTeste>();
    // Installs the shipped list, templates and pictures. Tests that call EscreverIni replace only
    // the list, so a picture named there, such as orcamento_simples.png, is still found.
    QVERIFY(InstalarTemplates());
}

// The form belongs to m_form, and each call destroys the one opened before. A reference from an
// earlier call must not be used after the next.
TFormTemplateOrcamento &TestFrmTemplateOrcamento::Abrir()
{
    m_form = std::make_unique<TFormTemplateOrcamento>();
    m_form->show();
    return *m_form;
}

void TestFrmTemplateOrcamento::nomeSecao_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("secao");
    QTest::newRow("padrão") << "Orçamento Padrão"
                            << "orcamento_padrao";
    // Accents are dropped, letters lowered and blanks turned into underscores, so "Ação" ends up
    // as "acao".
    QTest::newRow("acentos, maiúsculas e brancos") << "Proposta Técnica COMPLETA Ação"
                                                   << "proposta_tecnica_completa_acao";
}

void TestFrmTemplateOrcamento::nomeSecao()
{
    QFETCH(QString, descricao);
    QFETCH(QString, secao);
    QCOMPARE(TFormTemplateOrcamento::NomeSecao(descricao), secao);
}

// The shipped list: the standard template and the simple one, each with its picture.
void TestFrmTemplateOrcamento::modelosEnviados()
{
    TFormTemplateOrcamento &f = Abrir();
    QCOMPARE(Entradas(f),
             QStringList({QStringLiteral("Orçamento Padrão|orcamento_padrao"),
                          QStringLiteral("Orçamento Simples|orcamento_simples")}));
    QCOMPARE(f.ListBXTemplate->currentRow(), 0);
    for (int i = 0; i < 2; ++i) {
        const QString secao = f.SecaoEntrada(i);
        // In the shipped list each section name follows from its description. IniTeste breaks this
        // on purpose with sections such as meu_modelo, which is why the form has to remember the
        // section of each entry.
        QCOMPARE(TFormTemplateOrcamento::NomeSecao(f.ListBXTemplate->item(i)->text()), secao);
        QVERIFY(QFile::exists(ConfigSys().DiretorioTemplate + f.IniFile.value(secao, QStringLiteral("template"))));
        f.ListBXTemplate->setCurrentRow(i);
        QVERIFY(!f.ImgVisualizacao->pixmap().isNull());
        QVERIFY(f.ImgVisualizacao->pixmap().width() > 300);
    }
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmTemplateOrcamento.png")));
}

void TestFrmTemplateOrcamento::ordemEscolhaEFigura()
{
    EscreverIni(QString::fromUtf8(IniTeste));
    // This file belongs to the section copia, whose description equals that of orcamento_padrao.
    // Matching by description would stop at row 2, while matching by section gives row 3.
    ConfigSys().TemplateOrcamento = QStringLiteral("copia_padrao.tvx");
    ConfigSys().SalvarConfig(false);
    TFormTemplateOrcamento &f = Abrir();
    // Alphabetical with accents beside their letters; equal descriptions keep their own sections.
    QCOMPARE(Entradas(f),
             QStringList({QStringLiteral("Ágil do João|meu_modelo"), QStringLiteral("Básico|sem_template"),
                          QStringLiteral("Orçamento Padrão|orcamento_padrao"), QStringLiteral("Orçamento Padrão|copia"),
                          QStringLiteral("Zeta Compacto|zeta")}));
    // The configured template is found through its own section, not through the description.
    QCOMPARE(f.ListBXTemplate->currentRow(), 3);
    QVERIFY(f.ImgVisualizacao->pixmap().isNull()); // the section names no picture
    QVERIFY(f.BtnOK->isEnabled());

    // Row 4 is the section zeta, whose picture is among those installed by init().
    f.ListBXTemplate->setCurrentRow(4);
    QVERIFY(!f.ImgVisualizacao->pixmap().isNull());
    QCOMPARE(f.ScrBoxImagemVisualizacao->horizontalScrollBar()->value(), 0);
    // A missing picture leaves the preview empty; the entry can still be chosen.
    f.ListBXTemplate->setCurrentRow(0);
    // Coming from row 4, this also shows that the previous picture is removed and not left
    // standing.
    QVERIFY(f.ImgVisualizacao->pixmap().isNull());
    QVERIFY(f.BtnOK->isEnabled());
    // A picture that cannot be found raises no message box either.
    QVERIFY(Respostas().chamadas.isEmpty());
}

// Here linha is the row in the sorted list, modelo the file that must be saved and reaberta the
// row selected at the next opening. Row 1, "Básico", names no template, so orcamento_padrao.tvx is
// saved; the next opening then selects row 2, the section that owns this file.
void TestFrmTemplateOrcamento::salvaEscolha_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<int>("reaberta");
    QTest::newRow("seção com outro nome") << 0 << "joao.tvx" << 0;
    // The standard template's own section comes first in the file.
    QTest::newRow("sem chave template") << 1 << "orcamento_padrao.tvx" << 2;
    // Row 3 shares its description with row 2, but its own file is saved and found again.
    QTest::newRow("segunda de mesma descrição") << 3 << "copia_padrao.tvx" << 3;
}

void TestFrmTemplateOrcamento::salvaEscolha()
{
    QFETCH(int, linha);
    QFETCH(QString, modelo);
    QFETCH(int, reaberta);
    EscreverIni(QString::fromUtf8(IniTeste));
    // With the table emptied first, the single row counted later can only come from pressing OK.
    BDTeste().exec(QStringLiteral("DELETE FROM tb_Configuracao"));
    TFormTemplateOrcamento &f = Abrir();
    f.ListBXTemplate->setCurrentRow(linha);
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
    QCOMPARE(ConfigSys().TemplateOrcamento, modelo);
    // A separate IniFile reads the file from disk, so this checks what was written and not the
    // value ConfigSys() holds in memory.
    IniFile config;
    QVERIFY(config.load(TConfigSys::ArquivoConfig()));
    QCOMPARE(config.value(QStringLiteral("Config"), QStringLiteral("TemplateOrc")), modelo);
    // Saved with the shared settings row, as the settings dialog does.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Configuracao")), 1);
    // The chooser opens on the first section of that template next time.
    TFormTemplateOrcamento &outra = Abrir();
    QCOMPARE(outra.ListBXTemplate->currentRow(), reaberta);
}

void TestFrmTemplateOrcamento::semSelecaoOKDesabilitado()
{
    EscreverIni(QString::fromUtf8(IniTeste));
    // No section names this file, so the form selects nothing and keeps OK disabled until a row is
    // picked, instead of falling back to another template.
    ConfigSys().TemplateOrcamento = QStringLiteral("apagado.tvx");
    ConfigSys().SalvarConfig(false);
    TFormTemplateOrcamento &f = Abrir();
    QCOMPARE(f.ListBXTemplate->currentRow(), -1);
    QVERIFY(!f.BtnOK->isEnabled());
    QVERIFY(f.ImgVisualizacao->pixmap().isNull());
    f.ListBXTemplate->setCurrentRow(2);
    QVERIFY(f.BtnOK->isEnabled());

    // An empty file: nothing to choose, nothing saved.
    EscreverIni(QString());
    TFormTemplateOrcamento &vazia = Abrir();
    QCOMPARE(vazia.ListBXTemplate->count(), 0);
    QVERIFY(!vazia.BtnOK->isEnabled());
    QVERIFY(vazia.grab().save(PastaSaidaTestes() + QStringLiteral("/frmTemplateOrcamento_vazio.png")));
}

TAVOLITE_TEST_MAIN(TestFrmTemplateOrcamento)
#include "tst_frmtemplateorcamento.moc"

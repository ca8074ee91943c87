/*
 * Tests the Word template list, its copy dialog, the window that runs the DOCX generator, and the
 * commands that open them. Each test function works in its own template folder under one temporary
 * directory. Message replies and callbacks for modal dialogs are queued before the action that
 * needs them, because that action does not return until the dialog closes; afterwards the recorded
 * messages, dialogs and opened paths are checked. The settings object is shared by all tests and
 * not reset between them, so a test that depends on a setting writes it first.
 */
#include "budgets/forms/frmConversao.h"
#include "budgets/forms/frmCopiaTemplate.h"
#include "budgets/forms/frmOpcaoDocx.h"
#include "budgets/forms/uAcoesDocx.h"
#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uConfigJSON.h"
#include "budgets/uTemplatesDocx.h"
#include "core/uConfigSys.h"
#include "platform/HtmlPanel.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

// The Word template manager, the copy dialog and the conversion window with the real generator.
class TestFrmOpcaoDocx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void linhasDoGerador_data();
    void linhasDoGerador();
    void listaEstadosDoSidecar();
    void copiaComNomeEDescricao();
    void copiaRecusada_data();
    void copiaRecusada();
    void exclusaoLevaOSidecar();
    void okPedeTemplate();
    void conversaoComSucessoOfereceAbrir();
    void conversaoSemTemplateNemGerador();
    void geradorQueFalhaOuNaoTermina();
    void comandosDoEditor();

private:
    // Lives as long as the test object and is deleted with it, so scripts, documents and template
    // folders of all tests share it and need different names.
    QTemporaryDir m_dir;
    // Ends in a slash, as the tests append file names to it directly.
    QString m_pasta;
    // Reads the icon names in the order cover, discount, observation, complements; the expected
    // lists below follow it.
    static QStringList Imagens(const TFormOpcaoDocx &f)
    {
        QStringList l;
        for (QLabel *img : {f.ImgCapa, f.ImgDesconto, f.ImgObs, f.ImgComplementos})
            l << img->property("Imagem").toString();
        return l;
    }
    static QString Log(const TFormConversao &f) { return f.HTMLPanelLog->lines().join('\n'); }
    // The generator is looked for relative to the test program, so it must be built there before
    // the tests run.
    static QString Gerador() { return QCoreApplication::applicationDirPath() + "/../app/tavolite-gerardocx"; }
    // A script standing in for a generator that misbehaves.
    QString Script(const QString &nome, const QString &corpo)
    {
        const QString caminho = m_dir.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n" + corpo.toUtf8());
        // Closing writes out the buffered text, so the script is complete before anyone starts it.
        f.close();
        // Adds the execute permission to the existing ones; without it the script could not be
        // started as a program.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return caminho;
    }
};

void TestFrmOpcaoDocx::init()
{
    Respostas().Limpar();
    Modais().Limpar();
    AbridorTeste().abertos.clear();
    // Only composes the path. The folder does not exist yet, which makes the first form shown on
    // it a first use that installs the templates. Data rows of one test have the same function
    // name and so share a folder.
    m_pasta = m_dir.filePath(QStringLiteral("template_docx/%1/").arg(QTest::currentTestFunction()));
}

void TestFrmOpcaoDocx::linhasDoGerador_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QStringList>("entradas"); // kind:text
    // The marker alone does not settle the kind: an [INFO] line is a step (0) or plain information
    // (1) depending on its text, as the "PDF gravado" row shows.
    QTest::newRow("passo") << "[INFO] Convertendo em PDF" << QStringList {"0:Convertendo em PDF"};
    QTest::newRow("passo docx") << "[INFO] Gerando documento docx" << QStringList {"0:Gerando documento docx"};
    QTest::newRow("info concluida") << "[INFO] PDF gravado" << QStringList {"1:PDF gravado"};
    // Spaces around the line and after the marker are dropped.
    QTest::newRow("erro") << "  [ERROR] Falhou  " << QStringList {"2:Falhou"};
    QTest::newRow("sucesso") << "[SUCCESS] Pronto" << QStringList {"3:Pronto"};
    // Each marker gives its own entry with the same text, and no marker is left in that text.
    QTest::newRow("dois marcadores") << "[INFO][ERROR] duplo" << QStringList {"1:duplo", "2:duplo"};
    // Output without a marker yields no entry at all.
    QTest::newRow("sem marcador") << "qualquer coisa" << QStringList {};
}

void TestFrmOpcaoDocx::linhasDoGerador()
{
    QFETCH(QString, linha);
    QFETCH(QStringList, entradas);
    QStringList obtidas;
    // One line can give several entries, and their order is part of the check.
    for (const TLinhaGerador &e : ClassificarLinhaGerador(linha))
        obtidas << QString::number(e.Tipo) + ':' + e.Texto;
    QCOMPARE(obtidas, entradas);
}

void TestFrmOpcaoDocx::listaEstadosDoSidecar()
{
    // Comes before the copy because init() does not create the folder and QFile::copy does not
    // create one either.
    QVERIFY(InstalarTemplatesDocx(m_pasta));
    QFile::copy(QFINDTESTDATA("../../../resources/templates/docx/simples.docx"), m_pasta + "Zeta.docx");
    // A description without any of the four keys shows no description.
    {
        // The inner block closes the file, so the text is on disk before the form reads it.
        QFile ini(m_pasta + "Zeta.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[info]\ndescricao=Só descrição\n");
    }
    // Set before the form exists, since the selection and the PDF box checked below come from
    // these values.
    ConfigSys().TemplateDocx = "simples.docx";
    ConfigSys().ConverterPDFDocx = true;
    TFormOpcaoDocx f;
    f.Pasta = m_pasta;
    f.show();
    // Our templates are installed on first use; the list is the folder's "*.docx" files.
    QCOMPARE(f.LblTitulo->text(), QStringLiteral("Opções"));
    QCOMPARE(f.HelpContext, 236);
    // The two installed templates plus Zeta; the .ini files beside them are not listed.
    QCOMPARE(f.FileListBXDocx->count(), 3);
    QCOMPARE(f.TemplateSelecionado(), QStringLiteral("simples.docx"));
    QVERIFY(f.ChkConverterPDF->isChecked());
    QVERIFY(f.LblDireitorio->text().startsWith("Diretório: "));
    // What this system needs: its own generator makes the DOCX, Writer edits and converts.
    QCOMPARE(f.LblInfoMS->text(),
             QStringLiteral("* Para editar os templates e criar a versão em PDF é necessário ter o "
                            "LibreOffice Writer instalado"));
    // The wrapped text must fit the label's height, or its last line would be cut off.
    QVERIFY(f.LblInfoMS->heightForWidth(f.LblInfoMS->width()) <= f.LblInfoMS->height());
    QCOMPARE(f.LblInfoDescricao->text(), QStringLiteral("Modelo simples, sem logotipo: itens, total e condições comerciais"));
    // IMG_CHECK marks a part the template has and IMG_CHECK_CANCEL one it lacks. IMG_CHECK_NONE,
    // seen further down, is for a template about which nothing is known.
    QCOMPARE(Imagens(f), (QStringList {"IMG_CHECK_CANCEL", "IMG_CHECK_CANCEL", "IMG_CHECK", "IMG_CHECK_CANCEL"}));

    f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("default.docx"));
    QCOMPARE(Imagens(f), (QStringList {"IMG_CHECK_CANCEL", "IMG_CHECK", "IMG_CHECK", "IMG_CHECK"}));
    f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("Zeta.docx"));
    QCOMPARE(Imagens(f), (QStringList {"IMG_CHECK_NONE", "IMG_CHECK_NONE", "IMG_CHECK_NONE", "IMG_CHECK_NONE"}));
    QCOMPARE(f.LblInfoDescricao->text(), QString());
    // The search respects case, so "zeta.docx" does not find "Zeta.docx".
    QCOMPARE(f.LocalizarTemplate("zeta.docx"), -1);

    // The folder label opens the folder.
    QTest::mouseClick(f.LblDireitorio, Qt::LeftButton);
    // value(0) gives an empty string when nothing was opened, so the check fails instead of
    // reading past the list.
    QCOMPARE(AbridorTeste().abertos.value(0), m_pasta);
}

void TestFrmOpcaoDocx::copiaComNomeEDescricao()
{
    // The template of the settings is the one selected when the form opens, and the copy starts
    // from the selected one.
    ConfigSys().TemplateDocx = "default.docx";
    TFormOpcaoDocx f;
    f.Pasta = m_pasta;
    f.show();
    // Runs while the copy dialog is open, inside the trigger() below. OK is clicked three times:
    // without a name, without a description, and with both.
    Modais().Responder([](QDialog &d) {
        auto &c = static_cast<TFormCopiaTemplate &>(d);
        QCOMPARE(c.windowTitle(), QStringLiteral("Copia Novo Template"));
        QCOMPARE(c.HelpContext, 237);
        for (QCheckBox *b : c.ItensInformacao)
            QVERIFY(!b->isChecked());
        // Empty fields are refused in order.
        c.BtnOK->click();
        QTest::keyClicks(c.EdtNomeArquivoTemplate, "Proposta");
        c.BtnOK->click();
        c.EdtDescricaoTemplate->insert(QStringLiteral("Proposta em inglês"));
        // Items 0 and 3 correspond to the first and fourth icons checked after the copy.
        c.ItensInformacao[0]->setChecked(true);
        c.ItensInformacao[3]->setChecked(true);
        c.BtnOK->click();
    });
    // Used in order: two OKs for the two refusals in the dialog, then Yes to the offer to edit the
    // copy.
    Respostas().Responder(msgROK);
    Respostas().Responder(msgROK);
    Respostas().Responder(msgRSim);
    f.E1->trigger();
    QCOMPARE(Respostas().Textos().mid(0, 2), (QStringList {"Digite o item nome do arquivo do template.",
                                                          "Digite o item descrição do template."}));
    // The common look changes the name's case; the description stays as typed.
    QCOMPARE(f.TemplateSelecionado(), QStringLiteral("proposta.docx"));
    QVERIFY(QFile::exists(m_pasta + "proposta.docx"));
    QCOMPARE(f.LblInfoDescricao->text(), QStringLiteral("Proposta em inglês"));
    QCOMPARE(Imagens(f), (QStringList {"IMG_CHECK", "IMG_CHECK_CANCEL", "IMG_CHECK_CANCEL", "IMG_CHECK"}));
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Template DOCX|O arquivo de template foi copiado com sucesso. Deseja editar esse template?"));
    // Compares the whole list, so the copy must be opened exactly once and the source template not
    // at all.
    QCOMPARE(AbridorTeste().abertos, QStringList {m_pasta + "proposta.docx"});
}

void TestFrmOpcaoDocx::copiaRecusada_data()
{
    QTest::addColumn<QString>("nome");
    // The name is given without extension and collides with the installed default.docx.
    QTest::newRow("existente") << "default";
    QTest::newRow("barra") << "../fora";
    // A backslash is an ordinary character in Unix file names, so this refusal has to come from a
    // check of the name and not from the file system.
    QTest::newRow("contrabarra") << "a\\b";
}

void TestFrmOpcaoDocx::copiaRecusada()
{
    QFETCH(QString, nome);
    TFormOpcaoDocx f;
    f.Pasta = m_pasta;
    f.show();
    f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("simples.docx"));
    const QStringList antes = QDir(m_dir.path()).entryList(QDir::Files);
    Modais().Responder([nome](QDialog &d) {
        auto &c = static_cast<TFormCopiaTemplate &>(d);
        c.EdtNomeArquivoTemplate->setText(nome);
        c.EdtDescricaoTemplate->setText("x");
        c.BtnOK->click();
    });
    f.E1->trigger();
    QVERIFY(Respostas().Ultima().startsWith(
        "Template DOCX|Ocorreu um erro ao tentar copiar esse template. Tente novamente ou mais tarde"));
    // Two templates with their two .ini files. The three rows share the folder, so a file left by
    // one row would also fail the next.
    QCOMPARE(QDir(m_pasta).entryList(QDir::Files).size(), 4);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), antes);
    // The existing template's sidecar was not touched.
    QCOMPARE(LerInfoTemplate(m_pasta + "default.docx").Desconto, 2);
}

void TestFrmOpcaoDocx::exclusaoLevaOSidecar()
{
    TFormOpcaoDocx f;
    f.Pasta = m_pasta;
    f.show();
    // Row -1 clears the selection, and deleting must then ask for a template rather than act.
    f.FileListBXDocx->setCurrentRow(-1);
    f.D1->trigger();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Template DOCX|Selecione um template"));

    f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("default.docx"));
    // The refusal is tried first, while the file still exists; only the second trigger, answered
    // Yes, may delete.
    Respostas().Responder(msgRNao);
    f.D1->trigger();
    QVERIFY(QFile::exists(m_pasta + "default.docx"));
    Respostas().Responder(msgRSim);
    f.D1->trigger();
    QVERIFY(!QFile::exists(m_pasta + "default.docx"));
    QVERIFY(!QFile::exists(m_pasta + "default.ini"));
    QCOMPARE(f.FileListBXDocx->count(), 1);
    // No neighbour is selected after a deletion, so a second delete cannot hit another template by
    // accident.
    QVERIFY(f.TemplateSelecionado().isEmpty());
    QCOMPARE(Imagens(f), (QStringList {"IMG_CHECK_NONE", "IMG_CHECK_NONE", "IMG_CHECK_NONE", "IMG_CHECK_NONE"}));
    // Our templates come only on first use: a deleted one stays deleted.
    TFormOpcaoDocx outra;
    outra.Pasta = m_pasta;
    outra.show();
    // A new installation would bring the count back to 2.
    QCOMPARE(outra.FileListBXDocx->count(), 1);
}

void TestFrmOpcaoDocx::okPedeTemplate()
{
    TFormOpcaoDocx f;
    f.Pasta = m_pasta;
    f.show();
    // Without a selection OK must keep the dialog open, as there is no template to make the
    // default.
    f.FileListBXDocx->setCurrentRow(-1);
    f.BtnOK->click();
    QVERIFY(f.isVisible());
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Template DOCX|Por favor defina um template para ser padrão para a "
                                                  "criação dos arquivos no formato DOCX"));
    f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("simples.docx"));
    f.BtnOK->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

void TestFrmOpcaoDocx::conversaoComSucessoOfereceAbrir()
{
    // The conversion window is used here without the template list, so the test installs the
    // templates itself.
    InstalarTemplatesDocx(m_pasta);
    TConfigJSON job;
    job.Template = {m_pasta + "default.docx", m_dir.filePath("saida/"), "2302-15_RV_2", QString(), false};
    job.Orcamento.Cliente = "Cliente Teste";
    TFormConversao f;
    f.Gerador = Gerador();
    f.ArquivoTemplate = job.Template.ArquivoDOCX;
    // Writes the job file and returns its path, so every field of the job has to be set before
    // this call.
    f.ArquivoJSON = job.ExportarJSON();
    // Must match the folder and base name given in job.Template, with ".docx" added, because the
    // window checks this path while the generator takes its own from the job.
    f.ArquivoDOCX = m_dir.filePath("saida/2302-15_RV_2.docx");
    // Both arguments are quoted, so a path with spaces stays a single argument.
    QCOMPARE(f.MontarLinhaComando(),
             QStringLiteral("%1 \"%2\" \"%3\"").arg(f.Gerador, f.ArquivoJSON, QLatin1String(TokenGeradorDocx)));
    QVERIFY(!f.BtnFechar->isEnabled());
    // The offer to open the document comes up when the generator ends, during the wait below, so
    // the reply must already be there.
    Respostas().Responder(msgRSim);
    f.show();
    // The wait keeps the event loop running, which lets the process output reach the window. The
    // limit is long because the real generator runs.
    QTRY_VERIFY_WITH_TIMEOUT(f.Terminou(), 60000);
    QVERIFY(f.OperacaoSucesso());
    QVERIFY(f.BtnFechar->isEnabled());
    const QString log = Log(f);
    for (const char *t : {"Verificando Gerador DOCX", "Gerador DOCX OK", "Template OK", "Iniciando Conversão DOCX",
                          "Gerando documento docx", "Documento gerado com sucesso"})
        QVERIFY2(log.contains(QString::fromUtf8(t)), t);
    QCOMPARE(Respostas().Ultima(),
             QStringLiteral("Template DOCX|O arquivo DOCX foi gerado com sucesso. Deseja abrir este arquivo?"));
    QCOMPARE(AbridorTeste().abertos, QStringList {f.ArquivoDOCX});
    // The job file does not outlive the run.
    QVERIFY(!QFile::exists(f.ArquivoJSON));
    f.BtnFechar->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

// Both problems must be logged: a missing generator does not skip the template check. The
// conversion then never starts, and no message box appears.
void TestFrmOpcaoDocx::conversaoSemTemplateNemGerador()
{
    TConfigJSON job;
    TFormConversao f;
    f.Gerador = m_dir.filePath("nao_existe");
    f.ArquivoTemplate = m_dir.filePath("nao_existe.docx");
    f.ArquivoJSON = job.ExportarJSON();
    f.show();
    QTRY_VERIFY(f.Terminou());
    QVERIFY(f.BtnFechar->isEnabled());
    QVERIFY(Log(f).contains("Gerador DOCX Inexistente"));
    QVERIFY(!Log(f).contains("Compilador"));
    QVERIFY(Log(f).contains("Template Inexistente"));
    QVERIFY(!Log(f).contains("Iniciando"));
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFrmOpcaoDocx::geradorQueFalhaOuNaoTermina()
{
    InstalarTemplatesDocx(m_pasta);
    // Only the second script creates this file; the other runs must not find it.
    const QString docx = m_dir.filePath("feito.docx");
    struct Caso
    {
        QString script;
        bool cancelar;
        const char *noLog;
    };
    // Together the cases show that success needs three things: the [SUCCESS] line, an existing
    // document and exit code 0. In the endless script, exec puts sleep in the place of the shell,
    // so stopping the process leaves no child running.
    const QList<Caso> casos {
        // "[SUCCESS]" but no document, and an exit code that is not 0.
        {Script("sem_arquivo.sh", "echo '[SUCCESS] feito'\nexit 0\n"), false, "O arquivo DOCX não foi criado"},
        {Script("codigo.sh", QStringLiteral("touch '%1'\necho '[SUCCESS] feito'\nexit 3\n").arg(docx)), false,
         "O gerador terminou com erro"},
        // A last line without its line break is still read.
        {Script("sem_quebra.sh", "printf '[ERROR] sem quebra'\nexit 1\n"), false, "sem quebra"},
        // A generator that never ends is stopped by Cancelar.
        {Script("eterno.sh", "echo '[INFO] Gerando documento docx'\nexec sleep 600\n"), true, "Conversão cancelada pelo usuário"},
    };
    for (const Caso &c : casos) {
        // Removes what an earlier case produced, which could otherwise pass for this run's
        // document.
        QFile::remove(docx);
        TFormConversao f;
        f.Gerador = c.script;
        f.ArquivoTemplate = m_pasta + "default.docx";
        f.ArquivoDOCX = docx;
        f.show();
        if (c.cancelar) {
            // Waits for the first logged step, so that the cancel hits a generator that is really
            // running.
            QTRY_VERIFY(Log(f).contains("Gerando documento docx"));
            QVERIFY(f.BtnCancelar->isEnabled());
            QVERIFY(!f.BtnFechar->isEnabled());
            f.BtnCancelar->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.Terminou(), 20000);
        QVERIFY2(Log(f).contains(QString::fromUtf8(c.noLog)), c.noLog);
        QVERIFY(!f.OperacaoSucesso());
        QVERIFY(f.BtnFechar->isEnabled());
        // Failures are told in the log only, without a message box.
        QVERIFY(Respostas().chamadas.isEmpty());
    }

    // Past its time limit "Fechar" lets the user out, ending the generator.
    TFormConversao f;
    // Relies on the endless script being the last entry of casos.
    f.Gerador = casos.last().script;
    f.ArquivoTemplate = m_pasta + "default.docx";
    // Shortened so that the limit passes quickly; the wait below allows far more than these 200
    // ms.
    f.TempoLimiteMs = 200;
    f.show();
    QTRY_VERIFY_WITH_TIMEOUT(f.BtnFechar->isEnabled(), 10000);
    // The button is free although the generator still runs, which tells the time limit apart from
    // a normal end.
    QVERIFY(!f.Terminou());
    f.BtnFechar->click();
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

void TestFrmOpcaoDocx::comandosDoEditor()
{
    // "Opções": OK keeps the chosen template and the PDF option in the settings file.
    ConfigSys().TemplateDocx = "default.docx";
    ConfigSys().ConverterPDFDocx = false;
    // Puts the old values in the file first, so that the new ones found later can only come from
    // the dialog's OK.
    ConfigSys().SalvarConfig(false);
    Modais().Responder([](QDialog &d) {
        auto &f = static_cast<TFormOpcaoDocx &>(d);
        f.FileListBXDocx->setCurrentRow(f.LocalizarTemplate("simples.docx"));
        f.ChkConverterPDF->setChecked(true);
        f.BtnOK->click();
    });
    OpcoesDocx(nullptr);
    // Reads the file again, so the checks cover what was stored and not what was left in memory.
    ConfigSys().CarregarConfig(false);
    QCOMPARE(ConfigSys().TemplateDocx, QStringLiteral("simples.docx"));
    QVERIFY(ConfigSys().ConverterPDFDocx);

    // "Gerar": the job of the document, the template of the settings, the result in the DOCX folder.
    TOrcamentoDocumento d;
    // Number and revision form the file name: "2302-15" and 2 give "2302-15_RV_2.docx".
    d.Orcamento.OrcamentoN = "2302-15";
    d.Orcamento.Revisao = 2;
    QString json;
    Modais().Responder([&](QDialog &dialogo) {
        auto &f = static_cast<TFormConversao &>(dialogo);
        // Kept outside the callback, so the file's removal can be checked once the dialog is
        // closed.
        json = f.ArquivoJSON;
        QVERIFY(QFile::exists(json));
        // The template chosen in the first half of this test, now taken from the settings.
        QCOMPARE(f.ArquivoTemplate, PastaTemplatesDocx() + "simples.docx");
        QCOMPARE(f.ArquivoDOCX, ConfigSys().DiretorioOrcDOCX + "2302-15_RV_2.docx");
        // Our templates are there from the first use on; the generator is beside the program.
        QTRY_VERIFY(f.Terminou());
        QVERIFY(Log(f).contains("Template OK"));
        QVERIFY(Log(f).contains("Gerador DOCX Inexistente"));
        f.BtnFechar->click();
    });
    GerarDocxOrcamento(nullptr, d);
    QCOMPARE(Modais().abertos, (QStringList {"TFormOpcaoDocx", "TFormConversao"}));
    // The job file has to go even when, as here, no document was made.
    QVERIFY(!QFile::exists(json));

    AbrirPastaTemplatesDocx();
    // The folder is the only path opened in this test, since the failed generation had no document
    // to offer.
    QCOMPARE(AbridorTeste().abertos, QStringList {PastaTemplatesDocx()});
}

TAVOLITE_TEST_MAIN(TestFrmOpcaoDocx)
#include "tst_frmopcaodocx.moc"

/*
 * Works the real settings dialog through its widgets and then compares what it shows with the
 * settings object, config.ini and tb_Configuracao, which have to agree after OK and stay untouched
 * after a failed save. Each test runs on its own PastaTeste, with the restart replaced by a
 * counter. Pickers, messages and modal dialogs are answered from queues, so an answer must be
 * queued before the click or call that uses it. ConfigSys() is state shared with the dialog, so a
 * test that needs particular stored values sets them before opening it.
 */
#include "core/forms/frmConfiguracoes.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/uConfigSys.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uFuncoesSistema.h"
#include "core/uMontadoraQD.h"
#include "core/uReiniciar.h"
#include "platform/Database.h"
#include "platform/IniFile.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// The settings dialog: every setting through config.ini and the settings table and back, the
// restart on a new data folder, the pictures copied under new names, the header from the company.
namespace {

// QImage::save chooses the format from the extension, so nome decides whether the picture is a PNG
// or a JPEG. The default size is the one that the logo's tooltip recommends. A picture that cannot
// be written ends the run at once, as the tests would otherwise blame the dialog for a missing
// source.
QString CriarImagemTeste(const QString &pasta, const QString &nome, QSize tamanho = QSize(150, 75))
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(QColor(0x1d, 0x4f, 0x86));
    const QString arquivo = pasta + QLatin1Char('/') + nome;
    if (!img.save(arquivo))
        qFatal("Não foi possível gravar a imagem de teste");
    return arquivo;
}

// Backgrounds are copied to this same folder, so a test that counts logos has to do it before it
// changes the background.
QStringList ArquivosLogotipo()
{
    return QDir(ConfigSys().DiretorioImgLogotipo).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestFrmConfiguracoes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        m_reinicios = 0;
        // Counts the restart requests instead of carrying them out, so a test can go on after OK
        // and check whether one was made.
        DefinirAcaoReiniciar([this](bool) { ++m_reinicios; });
        InstalarJanelasNucleo();
    }
    void cleanup()
    {
        // The action set in init() holds a pointer to this object, so it is replaced by one that
        // does nothing before the test's folder goes away.
        DefinirAcaoReiniciar([](bool) {});
        m_pasta.reset();
    }

    void janela();
    void ajudaPorPagina();
    void idaEVoltaPeloArquivoEPelaTabela();
    void reiniciaSoComNovaPasta_data();
    void reiniciaSoComNovaPasta();
    void falhaAoGravarNaoFechaNemReinicia();
    void imagemAusenteAbreComPadrao();
    void logotipoCopiadoComNomeNovo();
    void imagemQueNaoCopiaMantemAnterior_data();
    void imagemQueNaoCopiaMantemAnterior();
    void removerNaoApagaArquivo();
    void autoCompletarSemEmpresa();
    void previaSegueNomeECabecalho();
    void pastasPeloSeletor();
    void registradoPeloNome_data();
    void registradoPeloNome();

private:
    // The dialog as its opener shows it.
    std::unique_ptr<TFormConfiguracoes> Abrir()
    {
        auto f = std::make_unique<TFormConfiguracoes>();
        // Shown with show() and not exec(), so control returns to the test, which can click,
        // inspect the open dialog and read result() afterwards.
        f->show();
        return f;
    }
    std::unique_ptr<PastaTeste> m_pasta;
    // Restart requests since init(); expected to be 0 or 1 in the tests that read it.
    int m_reinicios = 0;
};

void TestFrmConfiguracoes::janela()
{
    auto f = Abrir();
    QCOMPARE(f->windowTitle(), QStringLiteral("Configurações"));
    QCOMPARE(f->LblDescricao->text(), QStringLiteral("Altera as configurações do sistema"));
    QCOMPARE(f->PgConfig->count(), 3);
    QCOMPARE(f->PgConfig->tabText(0), QStringLiteral("Diretórios"));
    QCOMPARE(f->PgConfig->tabText(1), QStringLiteral("Cabeçalho Geral"));
    QCOMPARE(f->PgConfig->tabText(2), QStringLiteral("Adicionais"));
    QVERIFY(f->LblAtencao->text().startsWith(QStringLiteral("ATENÇÃO! As mudanças ocasionadas")));
    QCOMPARE(f->LblAvisoBackup->text(),
             QStringLiteral("*O aviso acontece após 120 segundos do último backup na sessão do sistema"));
    QCOMPARE(f->ChkRealizaBK->text(), QStringLiteral("Ao sair do sistema, lembrar de fazer backup"));
    QCOMPARE(f->BtnSelDirGeral->toolTip(), QStringLiteral("Selecionar Diretório"));
    QCOMPARE(f->BtnSelRTF->toolTip(), QStringLiteral("Selecionar Arquivo RTF"));
    QCOMPARE(f->BtnAutoCompletar->text(), QStringLiteral("Auto Completar"));
    QCOMPARE(f->BtnAlterar->text(), QStringLiteral("Alterar Logotipo"));
    QCOMPARE(f->BtnRemover->text(), QStringLiteral("Remover Logotipo"));
    QCOMPARE(f->ImgLogotipo->toolTip(), QStringLiteral("Preferenciamente 150 x 75"));
    QCOMPARE(f->BtnAlterarBackground->text(), QStringLiteral("Alterar Background"));
    QCOMPARE(f->BtnRemoverBackground->text(), QStringLiteral("Remover Background"));
    QCOMPARE(f->ChkComprimir->text(), QStringLiteral("Comprimir arquivos PDF (reduzir qualidade)"));
    QCOMPARE(f->SpnEdtQualidade->minimum(), 1);
    QCOMPARE(f->SpnEdtQualidade->maximum(), 100);
    // Paths keep the case they are typed in.
    f->EdtDirGeral->setText(QStringLiteral("/Dados/Doc_Geral"));
    QCOMPARE(f->EdtDirGeral->text(), QStringLiteral("/Dados/Doc_Geral"));
    // The path typed above was only a probe for upper and lower case; the configured folder goes
    // back before the pages are saved as pictures.
    f->EdtDirGeral->setText(ConfigSys().DirDocGeral);
    f->EdtNomeMontadora->setText(QStringLiteral("Quadros Campinas Ltda"));
    f->MemoConteudo->setPlainText(QStringLiteral("Rua das Flores, 120\nCentro - Campinas / São Paulo - SP\nCEP: "
                                                 "13010-000"));
    // Saves one picture for each page, frmConfiguracoes0.png to frmConfiguracoes2.png. OK is never
    // clicked here, so the sample name and address are not stored.
    for (int i = 0; i < 3; ++i) {
        f->PgConfig->setCurrentIndex(i);
        QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmConfiguracoes%1.png").arg(i)));
    }
}

void TestFrmConfiguracoes::ajudaPorPagina()
{
    auto f = Abrir();
    QCOMPARE(f->HelpContext, 168);
    const int esperado[] = {168, 118, 101};
    // The dialog opens on page 0, and QTabWidget signals only a real change of page. Page 0
    // therefore comes last, when returning to it has to bring 168 back from 101.
    for (int i : {1, 2, 0}) {
        f->PgConfig->setCurrentIndex(i);
        QCOMPARE(f->HelpContext, esperado[i]);
    }
}

void TestFrmConfiguracoes::idaEVoltaPeloArquivoEPelaTabela()
{
    const QString backup = m_pasta->caminho() + QStringLiteral("/Cópias");
    // The test creates neither this file nor the backup folder above, so both settings have to be
    // accepted as plain paths.
    const QString rtf = m_pasta->caminho() + QStringLiteral("/Carta.rtf");
    {
        // The block destroys this first dialog before its results are read back, so nothing below
        // can depend on its widgets.
        auto f = Abrir();
        f->EdtDirBackup->setText(backup);
        f->ChkRealizaBK->setChecked(false);
        f->EdtDirOrcPDF->setText(m_pasta->caminho() + QStringLiteral("/pdf"));
        f->EdtDirDocx->setText(m_pasta->caminho() + QStringLiteral("/docx"));
        // The apostrophe must reach the table unchanged, which it would not if the name were
        // pasted unquoted into the SQL text.
        f->EdtNomeMontadora->setText(QStringLiteral("Irmãos D'Angelo Ltda."));
        f->MemoConteudo->setPlainText(QStringLiteral("Rua A, 1\nCampinas/SP"));
        f->ChkAtualizar->setChecked(false);
        f->ChkNotificacao->setChecked(false);
        f->ChkAtivarUsuariosRede->setChecked(false);
        f->ChkComprimir->setChecked(false);
        f->ChkOtimizar->setChecked(true);
        f->SpnEdtQualidade->setValue(60);
        f->EdtCartaApresentacao->setText(rtf);
        f->BtnOK->click();
        QCOMPARE(f->result(), int(QDialog::Accepted));
    }
    // The general folder was not touched, so saving all the other settings neither restarts nor
    // shows a message.
    QCOMPARE(m_reinicios, 0);
    QVERIFY(Respostas().chamadas.isEmpty());

    // The file is read again from disk with a separate object, so the checks do not depend on what
    // the settings object remembers.
    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    // The file keeps the folder as it was typed, without a final separator; the settings object
    // adds one, as compared further down.
    QCOMPARE(ini.value(QStringLiteral("Pasta"), QStringLiteral("DirBackup")), backup);
    // A check box is stored as text, "0" for cleared and "1" for checked.
    QCOMPARE(ini.value(QStringLiteral("Config"), QStringLiteral("PerguntarBackup")), QStringLiteral("0"));
    QCOMPARE(ini.value(QStringLiteral("Config"), QStringLiteral("OtimizarPDF")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Config"), QStringLiteral("QualidadePDF")), QStringLiteral("60"));
    QCOMPARE(ini.value(QStringLiteral("Config"), QStringLiteral("CartaApresentacaoRTF")), rtf);
    QCOMPARE(ValorSQL("SELECT montadora FROM tb_Configuracao").toString(), QStringLiteral("Irmãos D'Angelo Ltda."));
    QCOMPARE(ValorSQL("SELECT cabecalho FROM tb_Configuracao").toString(), QStringLiteral("Rua A, 1\nCampinas/SP"));
    // The settings object holds what was stored, folders with their separator.
    QCOMPARE(ConfigSys().DiretorioBackup, backup + QLatin1Char('/'));
    QCOMPARE(ConfigSys().Cabecalho, QStringLiteral("Rua A, 1\nCampinas/SP"));

    // Another start of the dialog reads it all back from the file and the table.
    ConfigSys() = TConfigSys();
    // The settings object has just been replaced by a newly constructed one, so the values below
    // can only have come from storage. The backup folder now shows its final separator, although
    // it was typed without one.
    auto f = Abrir();
    QCOMPARE(f->EdtDirBackup->text(), backup + QLatin1Char('/'));
    QVERIFY(!f->ChkRealizaBK->isChecked());
    QCOMPARE(f->EdtNomeMontadora->text(), QStringLiteral("Irmãos D'Angelo Ltda."));
    QCOMPARE(f->MemoConteudo->toPlainText(), QStringLiteral("Rua A, 1\nCampinas/SP"));
    QVERIFY(!f->ChkAtualizar->isChecked());
    QVERIFY(!f->ChkNotificacao->isChecked());
    QVERIFY(!f->ChkAtivarUsuariosRede->isChecked());
    QVERIFY(!f->ChkComprimir->isChecked());
    QVERIFY(f->ChkOtimizar->isChecked());
    QCOMPARE(f->SpnEdtQualidade->value(), 60);
    QCOMPARE(f->EdtCartaApresentacao->text(), rtf);
}

void TestFrmConfiguracoes::reiniciaSoComNovaPasta_data()
{
    QTest::addColumn<QString>("pasta"); // relative to the test folder; empty: unchanged
    QTest::addColumn<bool>("reinicia");
    QTest::newRow("só uma opção") << QString() << false;
    // "=" is a mark for the test method and not a path: it asks for the current folder written in
    // another way.
    QTest::newRow("mesma pasta sem a barra final") << QStringLiteral("=") << false;
    QTest::newRow("outra pasta") << QStringLiteral("/outro/doc_geral") << true;
}

void TestFrmConfiguracoes::reiniciaSoComNovaPasta()
{
    QFETCH(QString, pasta);
    QFETCH(bool, reinicia);
    auto f = Abrir();
    // One option changes in every case, so the first row shows that an ordinary setting is saved
    // without a restart.
    f->ChkNotificacao->setChecked(!f->ChkNotificacao->isChecked());
    // Receives a value only in the case of another folder, the only one that compares it with the
    // file.
    QString nova;
    if (pasta == QLatin1String("="))
        f->EdtDirGeral->setText(QDir::cleanPath(ConfigSys().DirDocGeral));
    else if (!pasta.isEmpty())
        f->EdtDirGeral->setText(nova = m_pasta->caminho() + pasta);
    f->BtnOK->click();
    QCOMPARE(f->result(), int(QDialog::Accepted));
    QCOMPARE(m_reinicios, reinicia ? 1 : 0);
    QCOMPARE(Respostas().Textos(),
             reinicia ? QStringList {"Como houve alteração no diretório geral, o software vai ser reiniciado."}
                      : QStringList());
    if (reinicia) {
        QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Sistema"));
        QCOMPARE(Respostas().chamadas.first().tipo, msgAtencao);
        // The new folder has to be in the file already when the restart is requested, because the
        // next start finds its data through it.
        IniFile ini;
        QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
        QCOMPARE(ini.value(QStringLiteral("Pasta"), QStringLiteral("DirDocGeral")), nova);
    }
}

// The table cannot be written: the user is told why, the dialog stays with the values typed,
// nothing restarts, and the program keeps using what is stored.
void TestFrmConfiguracoes::falhaAoGravarNaoFechaNemReinicia()
{
    auto f = Abrir();
    // The trigger makes SQLite refuse the insert with this text, which is what the error message
    // must carry. It is created after the dialog is open, so only the save can meet it.
    BDTeste().exec(QStringLiteral("CREATE TRIGGER tr_falha BEFORE INSERT ON tb_Configuracao BEGIN"
                                  " SELECT RAISE(ABORT, 'banco somente leitura simulado'); END;"));
    // A new folder would normally cause a restart, so this also shows that a failed save stops
    // before that point.
    f->EdtDirGeral->setText(m_pasta->caminho() + QStringLiteral("/outro"));
    f->EdtNomeMontadora->setText(QStringLiteral("Nova Montadora"));
    f->BtnOK->click();
    QVERIFY(f->isVisible());
    // Rejected is 0, the value result() has before a dialog is closed. It shows only that OK was
    // not accepted; the visibility check above tells an open dialog from a cancelled one.
    QCOMPARE(f->result(), int(QDialog::Rejected));
    QCOMPARE(m_reinicios, 0);
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY2(Respostas().chamadas.first().mensagem.contains(QStringLiteral("banco somente leitura simulado")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QCOMPARE(f->EdtNomeMontadora->text(), QStringLiteral("Nova Montadora"));
    QVERIFY(ConfigSys().NomeMontadora.isEmpty());
    // The file keeps its data folder: the next start opens the same database.
    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    // The separator is added to the value from the file, so the comparison holds whether or not
    // the path was stored with one.
    QCOMPARE(ComSeparador(ini.value(QStringLiteral("Pasta"), QStringLiteral("DirDocGeral"))), ConfigSys().DirDocGeral);
    QVERIFY(!ConfigSys().DirDocGeral.contains(QStringLiteral("outro")));
}

void TestFrmConfiguracoes::imagemAusenteAbreComPadrao()
{
    // Both names are stored without any file behind them, as happens when the pictures are deleted
    // outside the program.
    ConfigSys().ImgLogo = QStringLiteral("logotipo_sumiu.png");
    ConfigSys().ImgArqBackground = QStringLiteral("background_sumiu.png");
    QVERIFY(ConfigSys().SalvarConfig(true));
    auto f = Abrir();
    QVERIFY(f->isVisible());
    // The name is kept even though the picture could not be loaded. Emptying it here would make
    // the next OK erase the setting.
    QCOMPARE(f->ArqLogo, QStringLiteral("logotipo_sumiu.png"));
    QCOMPARE(f->ImgLogotipo->text(), QStringLiteral("Imagem não encontrada"));
    QVERIFY(f->ImgLogotipo->toolTip().contains(QStringLiteral("logotipo_sumiu.png")));
    // The background falls back to the program's own picture.
    QVERIFY(!f->ImgBackground->pixmap().isNull());
    // OK without touching the pictures keeps their names.
    f->BtnOK->click();
    // The table must still hold both names, so the pictures appear again if their files are put
    // back.
    QCOMPARE(ValorSQL("SELECT logo FROM tb_Configuracao").toString(), QStringLiteral("logotipo_sumiu.png"));
    QCOMPARE(ValorSQL("SELECT arqBackground FROM tb_Configuracao").toString(), QStringLiteral("background_sumiu.png"));
}

void TestFrmConfiguracoes::logotipoCopiadoComNomeNovo()
{
    // The space and the upper-case extension are deliberate: the copy gets a new name but keeps
    // ".PNG" as it was written.
    const QString origem = CriarImagemTeste(m_pasta->caminho(), QStringLiteral("Logo Empresa.PNG"));
    auto f = Abrir();
    DialogosTeste().Responder(origem);
    f->BtnAlterar->click();
    const QString primeiro = f->ArqLogo;
    // The same source is chosen again, so a copy named after its source would overwrite the first
    // one.
    DialogosTeste().Responder(origem);
    f->BtnAlterar->click();
    QCOMPARE(DialogosTeste().chamadas.first().filtro,
             QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG "
                            "(*.jpeg;*.jpg)|*.jpeg;*.jpg|Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp"));
    // Two copies under different names; the setting keeps the last one only, by name.
    QCOMPARE(ArquivosLogotipo().size(), 2);
    QVERIFY(primeiro != f->ArqLogo);
    // ArqLogo may hold a path after a copy, while the table holds only the name, so the name is
    // taken out before the two are compared.
    const QString nome = QFileInfo(f->ArqLogo).fileName();
    // The prefix is followed by 36 characters, each a lower-case hexadecimal digit or a hyphen,
    // and then by the source's extension.
    QVERIFY2(QRegularExpression(QStringLiteral("^logotipo_[0-9a-f-]{36}\\.PNG$")).match(nome).hasMatch(),
             qPrintable(nome));
    QVERIFY(!f->ImgLogotipo->pixmap().isNull());

    const QString fundo = CriarImagemTeste(m_pasta->caminho(), QStringLiteral("fundo.jpg"), QSize(640, 400));
    DialogosTeste().Responder(fundo);
    f->BtnAlterarBackground->click();
    QVERIFY(QFileInfo(f->ArqBackground).fileName().startsWith(QStringLiteral("background_")));
    f->BtnOK->click();
    QCOMPARE(ValorSQL("SELECT logo FROM tb_Configuracao").toString(), nome);
    QCOMPARE(ConfigSys().ImgLogo, nome);
    QCOMPARE(ConfigSys().ImgArqBackground, QFileInfo(f->ArqBackground).fileName());
    // The setting holds only a name, so it is joined to the logo folder, where backgrounds are
    // stored as well.
    QVERIFY(QFile::exists(ConfigSys().DiretorioImgLogotipo + ConfigSys().ImgArqBackground));
}

// One case fails on the source, which cannot be read as a picture, and the other on the
// destination, where nothing can be written.
void TestFrmConfiguracoes::imagemQueNaoCopiaMantemAnterior_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("não é imagem") << "texto";
    QTest::newRow("pasta de logotipos impossível") << "pasta";
}

void TestFrmConfiguracoes::imagemQueNaoCopiaMantemAnterior()
{
    QFETCH(QString, caso);
    const QString boa = CriarImagemTeste(m_pasta->caminho(), QStringLiteral("logo.png"));
    auto f = Abrir();
    // A good logo is set first, so there is a previous picture for the failed change to keep.
    DialogosTeste().Responder(boa);
    f->BtnAlterar->click();
    const QString anterior = f->ArqLogo;
    QVERIFY(!anterior.isEmpty());

    QString origem = boa;
    if (caso == QLatin1String("texto")) {
        origem = m_pasta->caminho() + QStringLiteral("/falso.png");
        // The extension says PNG but the content is text, so the refusal has to come from reading
        // the file. It is closed at the end of this block, before the dialog opens it.
        QFile t(origem);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("isto não é uma imagem");
    } else {
        // A file where the logo folder should be: no copy can be made there.
        QDir(ConfigSys().DiretorioImgLogotipo).removeRecursively();
        // cleanPath removes the final separator, since a file cannot be created under a name that
        // ends in one. Opening it for writing is enough to create it, and it then occupies the
        // folder's name.
        QFile bloqueio(QDir::cleanPath(ConfigSys().DiretorioImgLogotipo));
        QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    }
    DialogosTeste().Responder(origem);
    f->BtnAlterar->click();
    QCOMPARE(f->ArqLogo, anterior);
    // In the folder case the first copy was deleted along with the folder. The preview still has
    // its picture because the label holds the pixmap in memory.
    QVERIFY(!f->ImgLogotipo->pixmap().isNull());
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY2(Respostas().chamadas.first().mensagem.contains(QStringLiteral("Motivo")),
             qPrintable(Respostas().chamadas.first().mensagem));
}

void TestFrmConfiguracoes::removerNaoApagaArquivo()
{
    const QString origem = CriarImagemTeste(m_pasta->caminho(), QStringLiteral("logo.png"));
    auto f = Abrir();
    DialogosTeste().Responder(origem);
    f->BtnAlterar->click();
    f->BtnOK->click();
    QVERIFY(!ConfigSys().ImgLogo.isEmpty());

    // A second dialog is opened so that the logo comes from the saved setting and not from the
    // choice made in the first one.
    auto g = Abrir();
    QVERIFY(!g->ImgLogotipo->pixmap().isNull());
    g->BtnRemover->click();
    QVERIFY(g->ArqLogo.isEmpty());
    QVERIFY(g->ImgLogotipo->pixmap().isNull());
    g->BtnOK->click();
    // A NULL column and an empty one both give an empty text here, so either counts as removed.
    QCOMPARE(ValorSQL("SELECT logo FROM tb_Configuracao").toString(), QString());
    // Removing clears the setting only: the one copy made above is still in the folder.
    QCOMPARE(ArquivosLogotipo().size(), 1);
}

void TestFrmConfiguracoes::autoCompletarSemEmpresa()
{
    auto f = Abrir();
    f->EdtNomeMontadora->setText(QStringLiteral("Antigo"));
    f->MemoConteudo->setPlainText(QStringLiteral("Texto antigo"));
    // With no company stored, the button still replaces both old texts. The name becomes empty,
    // and the header keeps only the fixed punctuation and labels that normally surround the
    // address fields.
    f->BtnAutoCompletar->click();
    QCOMPARE(f->EdtNomeMontadora->text(), QString());
    QCOMPARE(f->MemoConteudo->toPlainText(), QStringLiteral(", \n -  / \nCEP: "));
}

void TestFrmConfiguracoes::previaSegueNomeECabecalho()
{
    TMontadoraQD empresa;
    empresa.RazaoSocial = QStringLiteral("Quadros Campinas Ltda");
    empresa.NumeroEndereco = QStringLiteral("120");
    empresa.Email = QStringLiteral("contato@qc.com.br");
    // The company is stored before the button is clicked, because the automatic fill takes its
    // data from there. Only three fields are given, and the e-mail must come out as the last line
    // of the header.
    QVERIFY(GravarMontadora(empresa, {}));
    auto f = Abrir();
    f->PgConfig->setCurrentIndex(1);
    f->BtnAutoCompletar->click();
    QCOMPARE(f->LblInfoMontadora->text(), QStringLiteral("Quadros Campinas Ltda"));
    QCOMPARE(f->LblInfoConteudo->text(), f->MemoConteudo->toPlainText());
    QVERIFY(f->LblInfoConteudo->text().endsWith(QStringLiteral("Email: contato@qc.com.br")));
    QVERIFY(f->LblInfoMontadora->wordWrap());
    // The fixed width together with word wrap makes a long name break into lines instead of
    // widening the preview.
    QCOMPARE(f->LblInfoMontadora->width(), 414);
    // A direct edit of the text has to reach the preview at once, without the button and without
    // OK.
    f->MemoConteudo->setPlainText(QStringLiteral("Outra linha"));
    QCOMPARE(f->LblInfoConteudo->text(), QStringLiteral("Outra linha"));
}

void TestFrmConfiguracoes::pastasPeloSeletor()
{
    const QString escolhida = m_pasta->caminho() + QStringLiteral("/backups novos");
    QDir().mkpath(escolhida);
    auto f = Abrir();
    const QString inicial = f->EdtDirBackup->text();
    // Both folders exist before the picker is asked for. The start folder it records has to be the
    // one that was in the edit.
    QDir().mkpath(inicial);
    DialogosTeste().Responder(escolhida);
    f->BtnSelBackup->click();
    // The chosen folder is put in the edit exactly as the picker returned it, with no separator
    // added.
    QCOMPARE(f->EdtDirBackup->text(), escolhida);
    QCOMPARE(DialogosTeste().chamadas.first().tipo, QStringLiteral("pasta"));
    QCOMPARE(DialogosTeste().chamadas.first().inicial, inicial);
    // Cancelled: the edit keeps its folder.
    DialogosTeste().Responder(QString());
    f->BtnSelPDF->click();
    QCOMPARE(f->EdtDirOrcPDF->text(), ConfigSys().DiretorioOrcPDF);
    DialogosTeste().Responder(QStringLiteral("/tmp/carta.rtf"));
    // The test does not create the chosen letter; the path is only written to the edit, as no OK
    // follows.
    f->BtnSelRTF->click();
    QCOMPARE(f->EdtCartaApresentacao->text(), QStringLiteral("/tmp/carta.rtf"));
    QCOMPARE(DialogosTeste().chamadas.last().filtro, QStringLiteral("Arquivo RTF (*.rtf)|*.rtf"));
}

void TestFrmConfiguracoes::registradoPeloNome_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("aba");
    QTest::addColumn<int>("ajuda");
    // The column is declared as int and QTest checks the type of each value, hence the conversion
    // of the page constant. The help numbers are the same ones that ajudaPorPagina() expects.
    QTest::newRow("diretórios") << int(pcDiretorios) << "Diretórios" << 168;
    QTest::newRow("cabeçalho") << int(pcCabecalho) << "Cabeçalho Geral" << 118;
    QTest::newRow("adicionais") << int(pcAdicionais) << "Adicionais" << 101;
}

// Opened by name on the page its opener asks for, with that page's help.
void TestFrmConfiguracoes::registradoPeloNome()
{
    QFETCH(int, pagina);
    QFETCH(QString, aba);
    QFETCH(int, ajuda);
    // The form has to be registered before it can be opened by name; the next check also makes
    // sure that it was registered with this type of parameters.
    RegistrarFormulariosNucleo();
    QVERIFY(FormularioRegistradoCom<TParamConfiguracoes>(QStringLiteral("TFormConfiguracoes")));
    QString vista;
    int contexto = 0;
    // AbrirFormulario returns only when the dialog closes, so the work on it is queued beforehand
    // and has to end by clicking OK. The values are copied to locals and compared later, because a
    // QCOMPARE that failed in here would leave only the lambda and not the test.
    Modais().Responder([&](QDialog &d) {
        // The cast to a reference throws if another kind of dialog was opened, so the wrong form
        // cannot pass unnoticed.
        auto &f = dynamic_cast<TFormConfiguracoes &>(d);
        vista = f.PgConfig->tabText(f.PgConfig->currentIndex());
        contexto = f.HelpContext;
        f.EdtNomeMontadora->setText(QStringLiteral("Pelo Nome"));
        f.BtnOK->click();
    });
    TParamConfiguracoes parametros;
    parametros.Pagina = pagina;
    QCOMPARE(AbrirFormulario(QStringLiteral("TFormConfiguracoes"), nullptr, parametros), int(QDialog::Accepted));
    QCOMPARE(vista, aba);
    QCOMPARE(contexto, ajuda);
    // Shows that the dialog opened by name saves to the same settings object as one created
    // directly.
    QCOMPARE(ConfigSys().NomeMontadora, QStringLiteral("Pelo Nome"));
}

TAVOLITE_TEST_MAIN(TestFrmConfiguracoes)
#include "tst_frmconfiguracoes.moc"

/*
 * Tests the editor of label sheet models in its two modes, adding and editing. Abrir creates the
 * window, Preencher types into it, and a click on BtnOK runs validation and then the save. The
 * outcome is read from three places: the messages recorded by Respostas(), the state of the window
 * and the rows of tb_Etiqueta. A refused or failed save must leave the window open and the table
 * as it was.
 */
#include "budgets/forms/frmEtiqueta.h"
#include "budgets/uEtiqueta.h"
#include "core/uKVHelpers.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/JanelaTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/OrcamentoTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The label sheet model editor, driven through its fields and buttons.
class TestFrmEtiqueta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void janela();
    void validacao_data();
    void validacao();
    void incluir();
    void editar_data();
    void editar();
    void falhaAoIncluirMantemAberto();
    void falhaAoEditarMantemAberto();

private:
    TFormEtiqueta &Abrir(TCVModoSalvar status = mNovo, int id = 0);
    void Preencher(const QString &descricao, int modo, int colunas, int largura, int altura);
    int GravarModelo(const QString &modo);
    std::unique_ptr<PastaTeste> m_pasta;
    std::unique_ptr<TFormEtiqueta> m_form;
};

void TestFrmEtiqueta::init()
{
    m_pasta = std::make_unique<PastaTeste>();
}

void TestFrmEtiqueta::cleanup()
{
    // The window goes before the folder it was opened over, and the recorded messages are cleared
    // so that the next test can count its own from zero.
    m_form.reset();
    Respostas().Limpar();
    m_pasta.reset();
}

// Status and IDEtiqueta are set before show() because the constructor receives neither, and the
// edit tests expect the fields to be filled as soon as this returns. The reference stays valid
// until the next Abrir or cleanup, since both destroy the window behind it.
TFormEtiqueta &TestFrmEtiqueta::Abrir(TCVModoSalvar status, int id)
{
    m_form = std::make_unique<TFormEtiqueta>();
    m_form->Status = status;
    m_form->IDEtiqueta = id;
    m_form->show();
    return *m_form;
}

// Works on m_form, so Abrir must have run first. The modo argument is a list index and not the
// stored letter: 0 is Retrato (R), 1 is Paisagem (P) and -1 leaves nothing chosen.
void TestFrmEtiqueta::Preencher(const QString &descricao, int modo, int colunas, int largura, int altura)
{
    TFormEtiqueta &f = *m_form;
    f.EdtDescricaoEtiqueta->setText(descricao);
    f.CombModoImpressao->setCurrentIndex(modo);
    f.SpnQtdeColunas->setValue(colunas);
    f.SpnLargura->setValue(largura);
    f.SpnAltura->setValue(altura);
}

// Stores the model directly through TEtiqueta, without the window, so the description keeps its
// mixed case and modo can be a letter the window does not offer. A failed save aborts the whole
// run, because the returned ID would be useless to the caller.
int TestFrmEtiqueta::GravarModelo(const QString &modo)
{
    TEtiqueta e;
    e.Descricao = QStringLiteral("Pimaco");
    e.ModoImpressao = modo;
    e.QtdeColunas = 4;
    e.Largura = 48;
    e.Altura = 25;
    if (!e.Salvar())
        qFatal("modelo de teste não gravado");
    return e.ID;
}

void TestFrmEtiqueta::janela()
{
    TFormEtiqueta &f = Abrir();
    QCOMPARE(f.windowTitle(), QStringLiteral("Etiquetas"));
    QCOMPARE(f.LblDescricao->text(), QStringLiteral("Configure as medidas das etiquetas"));
    QCOMPARE(f.HelpContext, 163);
    QCOMPARE(ItensCombo(f.CombModoImpressao), QStringList({"Retrato", "Paisagem"}));
    QCOMPARE(ValoresCombo(f.CombModoImpressao), QStringList({"R", "P"}));
    QCOMPARE(f.CombModoImpressao->currentIndex(), -1);
    // The spin boxes accept 0, so a missing measure is caught by the validation on BtnOK and not
    // by the field itself.
    for (QSpinBox *s : {f.SpnQtdeColunas, f.SpnLargura, f.SpnAltura}) {
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 100);
    }
    // The fields are filled before the layout check and the picture, so both see the window with
    // real content in it.
    Preencher(QStringLiteral("Etiqueta A4 pequena"), 0, 5, 38, 21);
    QVERIFY2(ProblemasJanela(f).isEmpty(), qPrintable(ProblemasJanela(f).join(QLatin1Char('\n'))));
    QVERIFY(f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmEtiqueta.png")));
}

void TestFrmEtiqueta::validacao_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("colunas");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    QTest::addColumn<QString>("falta");
    // A description made only of spaces counts as blank.
    QTest::newRow("descrição") << "  " << 0 << 5 << 38 << 21 << "a descrição da etiqueta";
    QTest::newRow("modo") << "A4" << -1 << 5 << 38 << 21 << "o modo de impressão";
    QTest::newRow("colunas") << "A4" << 1 << 0 << 38 << 21 << "a quantidade de colunas";
    QTest::newRow("largura") << "A4" << 1 << 5 << 0 << 21 << "a largura";
    QTest::newRow("altura") << "A4" << 1 << 5 << 38 << 0 << "a altura";
    // With everything missing only the first problem is reported, which fixes the description as
    // the first field checked.
    QTest::newRow("tudo vazio: a descrição primeiro") << "" << -1 << 0 << 0 << 0 << "a descrição da etiqueta";
}

void TestFrmEtiqueta::validacao()
{
    QFETCH(QString, descricao);
    QFETCH(int, modo);
    QFETCH(int, colunas);
    QFETCH(int, largura);
    QFETCH(int, altura);
    QFETCH(QString, falta);
    // The table may already hold models, so the test compares counts before and after instead of
    // expecting zero.
    const int antes = ContarLinhas(QStringLiteral("tb_Etiqueta"));
    TFormEtiqueta &f = Abrir();
    Preencher(descricao, modo, colunas, largura, altura);
    f.BtnOK->click();
    // Ultima() gives the title and the text of the last message joined by a bar. For the "altura"
    // row the expected value ends in "Por favor, defina a altura."
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Informação em branco|Por favor, defina %1.").arg(falta));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY(f.isVisible());
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta")), antes);
}

void TestFrmEtiqueta::incluir()
{
    TFormEtiqueta &f = Abrir();
    // The apostrophe checks that the text survives being written to the database and read back.
    // Index 1 must be stored as the letter P.
    Preencher(QStringLiteral("Avery d'Ouro"), 1, 7, 38, 21);
    f.BtnOK->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi incluído com sucesso."));
    QCOMPARE(f.result(), int(QDialog::Accepted));
    TEtiqueta e;
    // Abrir passed 0 as the ID, so this lookup works only if the window put the new record's ID in
    // IDEtiqueta after saving.
    e.ObterDados(f.IDEtiqueta);
    QCOMPARE(e.Descricao, QStringLiteral("AVERY D'OURO")); // edits type in upper case
    QCOMPARE(e.ModoImpressao, QStringLiteral("P"));
    QCOMPARE(e.QtdeColunas, 7);
    QCOMPARE(e.Largura, 38);
    QCOMPARE(e.Altura, 21);
}

void TestFrmEtiqueta::editar_data()
{
    QTest::addColumn<QString>("gravado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("retrato") << "R"
                             << "Retrato";
    QTest::newRow("paisagem") << "P"
                              << "Paisagem";
    // Any letter other than R is expected to show as Paisagem, and X stands for such a value.
    QTest::newRow("outro valor é paisagem") << "X"
                                            << "Paisagem";
}

void TestFrmEtiqueta::editar()
{
    QFETCH(QString, gravado);
    QFETCH(QString, mostrado);
    const int id = GravarModelo(gravado);
    TFormEtiqueta &f = Abrir(mEditar, id);
    // GravarModelo stored "Pimaco"; the upper case comes from loading it into the edit field.
    QCOMPARE(f.EdtDescricaoEtiqueta->text(), QStringLiteral("PIMACO"));
    QCOMPARE(f.CombModoImpressao->currentText(), mostrado);
    QCOMPARE(f.SpnQtdeColunas->value(), 4);
    QCOMPARE(f.SpnLargura->value(), 48);
    QCOMPARE(f.SpnAltura->value(), 25);
    f.SpnAltura->setValue(30);
    // Choosing Retrato in every row gives one expected result, whichever mode the record started
    // with.
    f.CombModoImpressao->setCurrentIndex(0);
    f.BtnOK->click();
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sucesso|O registro foi editado com sucesso."));
    QCOMPARE(f.result(), int(QDialog::Accepted));
    // The query joins the two changed columns into one text, so mode R and height 30 read as
    // "R30".
    QCOMPARE(
        ValorSQL(QStringLiteral("SELECT modoImpressao || altura FROM tb_Etiqueta WHERE ID = %1").arg(id)).toString(),
        QStringLiteral("R30"));
    // Together with the check by ID above, one upper-case row shows that the edit changed the
    // existing record and did not add a second one.
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta"), QStringLiteral("descricaoEtiqueta = 'PIMACO'")), 1);
}

void TestFrmEtiqueta::falhaAoIncluirMantemAberto()
{
    const int antes = ContarLinhas(QStringLiteral("tb_Etiqueta"));
    // Makes writes to the table fail from here on. The count above is taken first, so it can be
    // compared once the insert has been refused.
    FalharEscrita(QStringLiteral("tb_Etiqueta"));
    TFormEtiqueta &f = Abrir();
    Preencher(QStringLiteral("Nova"), 0, 2, 100, 50);
    f.BtnOK->click();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    QCOMPARE(Respostas().chamadas.first().tipo, msgErro);
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(QStringLiteral("Ocorreu um erro ao incluir o registro.")));
    // The message must carry the database's own error text as well as the fixed opening sentence.
    QVERIFY2(Respostas().chamadas.first().mensagem.contains(QStringLiteral("falha simulada")),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(f.isVisible());
    // The typed text is still there, so the user can try again without filling the window a second
    // time.
    QCOMPARE(f.EdtDescricaoEtiqueta->text(), QStringLiteral("NOVA"));
    QCOMPARE(ContarLinhas(QStringLiteral("tb_Etiqueta")), antes);
}

void TestFrmEtiqueta::falhaAoEditarMantemAberto()
{
    const int id = GravarModelo(QStringLiteral("R"));
    // Only UPDATE is made to fail, and only after the model is stored, so the window can still
    // load the record and fails just at the save.
    FalharEscrita(QStringLiteral("tb_Etiqueta"), QStringLiteral("UPDATE"));
    TFormEtiqueta &f = Abrir(mEditar, id);
    f.SpnLargura->setValue(99);
    f.BtnOK->click();
    QVERIFY(Respostas().Ultima().startsWith(QStringLiteral("Erro|Ocorreu um erro ao editar o registro.")));
    QVERIFY(f.isVisible());
    // The window keeps the new width of 99 while the record still holds the 48 written by
    // GravarModelo.
    QCOMPARE(f.SpnLargura->value(), 99);
    QCOMPARE(ValorSQL(QStringLiteral("SELECT largura FROM tb_Etiqueta WHERE ID = %1").arg(id)).toInt(), 48);
}

TAVOLITE_TEST_MAIN(TestFrmEtiqueta)
#include "tst_frmetiqueta.moc"

/*
 * Drives the phone dialog and the additional-contact dialog as a user would, setting combos and
 * editors, clicking buttons, then checking the outcome. The lookup tables are refilled before each
 * test, and the ids kept in m_aux are what the tests select and expect. The dialogs are shown
 * rather than executed, so a click on OK returns to the test, which can then read the dialog's
 * result and visibility. Messages to the user are checked through Respostas(), and a form opened
 * by a "+" button is answered by a handler queued beforehand in Modais().
 */
#include "core/uFormulariosRegistrados.h"
#include "tests/registries/forms/PessoaFormTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

// The phone dialog and the additional-contact dialog.
class TestFrmAdicionaTelefone : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        // COMERCIAL is inserted before CELULAR and VIVO before CLARO, so id order differs from
        // alphabetical order and the tests can tell the two sorts apart.
        m_aux = GravarAuxiliaresTeste();
    }
    void cleanup()
    {
        // Done here and not at the end of the test that registers the form, because a failed
        // QCOMPARE returns from that test early while cleanup still runs.
        RemoverFormulario(QStringLiteral("TFormCadOperadora"));
        m_pasta.reset();
    }

    void telefoneControlesETextos();
    void telefoneValidacaoEmOrdem_data();
    // Runs once per row of the _data slot, with init and cleanup around each row.
    void telefoneValidacaoEmOrdem();
    void telefoneMaisAbreOperadoraEReordena();
    void telefoneEnterPassaAoProximo();
    void contatoControlesETextos();
    void contatoSoONomeEObrigatorio();

private:
    std::unique_ptr<PastaTeste> m_pasta;
    AuxiliaresTeste m_aux;
};

void TestFrmAdicionaTelefone::telefoneControlesETextos()
{
    TFormAdicionarTelefone d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Adicionar Telefone"));
    QCOMPARE(d.LblDescricao->text(), QStringLiteral("Adiciona telefone no cadastro"));
    QCOMPARE(d.HelpContext, 106);
    // The "--" entry plus 11 to 99 without gaps: 1 + 89 = 90, which puts "99" at index 89.
    QCOMPARE(d.CombDD->count(), 90);
    QCOMPARE(d.CombDD->itemText(0), QStringLiteral("--"));
    QCOMPARE(d.CombDD->itemText(1), QStringLiteral("11"));
    QCOMPARE(d.CombDD->itemText(89), QStringLiteral("99"));
    // By description, with the blank entry first.
    QCOMPARE(ItensCombo(d.CombOperadora), (QStringList {QString(), QStringLiteral("CLARO"), QStringLiteral("VIVO")}));
    QCOMPARE(ItensCombo(d.CombTipoTelefone),
             (QStringList {QString(), QStringLiteral("CELULAR"), QStringLiteral("COMERCIAL")}));
    QCOMPARE(d.BtnSelecaoTipoTelefone->toolTip(), QStringLiteral("Adicionar Tipo Telefone"));
    QCOMPARE(d.BtnSelecaoOperadoraTelefone->toolTip(), QStringLiteral("Adicionar Operadora"));
    QVERIFY(d.findChild<QObject *>(QStringLiteral("EntTabAdicionaTelefone")));
    d.grab().save(PastaSaidaTestes() + QStringLiteral("/frmAdicionaTelefone.png"));
}

void TestFrmAdicionaTelefone::telefoneValidacaoEmOrdem_data()
{
    QTest::addColumn<QString>("dd");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("tipo");
    QTest::addColumn<bool>("operadora");
    QTest::addColumn<QString>("campo"); // empty: accepted
    // Everything is missing here, yet only the DD is named: this row fixes that the DD is checked
    // first. The next three rows each leave out a single field.
    QTest::newRow("nada") << ""
                          << "" << false << false << "DD";
    QTest::newRow("sem numero") << "11"
                                << "" << true << true << "telefone";
    QTest::newRow("sem tipo") << "11"
                              << "99999-0000" << false << true << "tipo de telefone";
    QTest::newRow("sem operadora") << "11"
                                   << "99999-0000" << true << false << "operadora";
    // "--" is an entry of the list and counts as a choice, unlike a combo with nothing selected.
    QTest::newRow("DD -- vale") << "--"
                                << "3333-0000" << true << true << "";
    QTest::newRow("completo") << "19"
                              << "3333-0000" << true << true << "";
}

void TestFrmAdicionaTelefone::telefoneValidacaoEmOrdem()
{
    QFETCH(QString, dd);
    QFETCH(QString, numero);
    QFETCH(bool, tipo);
    QFETCH(bool, operadora);
    QFETCH(QString, campo);
    TFormAdicionarTelefone d;
    d.show();
    // For the empty dd findText gives -1, which leaves the combo with no current entry.
    d.CombDD->setCurrentIndex(d.CombDD->findText(dd));
    d.EdtTelefone->setText(numero);
    // Left out means the blank first entry: it is no choice (its id -1 would be stored).
    SelecionarID(d.CombTipoTelefone, tipo ? m_aux.celular : -1);
    SelecionarID(d.CombOperadora, operadora ? m_aux.vivo : -1);
    d.BtnOK->click();
    if (campo.isEmpty()) {
        QVERIFY(Respostas().chamadas.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(TextoSelecionado(d.CombDD), dd);
        return;
    }
    // One message even when several fields are missing, as in the row "nada": the check stops at
    // the first gap.
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas[0].titulo, QStringLiteral("Informação em branco"));
    QCOMPARE(Respostas().chamadas[0].mensagem, QStringLiteral("O preenchimento %1 é obrigatório.").arg(campo));
    QCOMPARE(Respostas().chamadas[0].tipo, msgAtencao);
    QVERIFY(d.isVisible());
}

void TestFrmAdicionaTelefone::telefoneMaisAbreOperadoraEReordena()
{
    // The carrier form, reached by name, receives the ids of the opener's phone rows.
    QStringList recebidos;
    RegistrarFormAuxiliarTeste(QStringLiteral("TFormCadOperadora"));
    // Queued before the click, since the handler runs while the click is still being processed.
    // The row it inserts must then show up in the reloaded combo.
    Modais().Responder([&](QDialog &f) {
        recebidos = dynamic_cast<FormAuxiliarTeste &>(f).ItensIDAdicionais;
        InserirAux(QStringLiteral("INSERT INTO tb_Operadora (nomeOperadora) VALUES (?)"), {QStringLiteral("ALGAR")});
        f.accept();
    });
    TFormAdicionarTelefone d;
    // VIVO is handed over while CLARO is the one selected, so the check on the received ids cannot
    // pass by getting the selection instead.
    d.ItensOperadoraID = {QString::number(m_aux.vivo)};
    d.show();
    SelecionarID(d.CombOperadora, m_aux.claro);
    d.BtnSelecaoOperadoraTelefone->click();
    QCOMPARE(recebidos, QStringList {QString::number(m_aux.vivo)});
    // Reloaded by ID, the chosen carrier chosen again.
    QCOMPARE(ItensCombo(d.CombOperadora),
             (QStringList {QString(), QStringLiteral("VIVO"), QStringLiteral("CLARO"), QStringLiteral("ALGAR")}));
    // CLARO moved from index 1 (by name) to index 2 (by id), so keeping the old index would have
    // selected VIVO.
    QCOMPARE(IDSelecionado(d.CombOperadora), m_aux.claro);
}

void TestFrmAdicionaTelefone::telefoneEnterPassaAoProximo()
{
    TFormAdicionarTelefone d;
    d.show();
    // QApplication::focusWidget() reports a widget only within the active window, so the dialog is
    // activated before focus is set.
    QApplication::setActiveWindow(&d);
    d.EdtTelefone->setFocus();
    QTest::keyClick(d.EdtTelefone, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.CombTipoTelefone);
    QVERIFY(d.isVisible()); // Enter does not close the dialog
}

void TestFrmAdicionaTelefone::contatoControlesETextos()
{
    TFormContatoAdicional d;
    d.show();
    // The contact tests ask for the combo rows explicitly; the phone tests make no such call.
    d.CarregarItens();
    QCOMPARE(d.windowTitle(), QStringLiteral("Contato Adicional"));
    QCOMPARE(d.LblDescricao->text(), QStringLiteral("Adiciona um contato adicional"));
    QCOMPARE(d.HelpContext, 159);
    QCOMPARE(ItensCombo(d.CombContatoProfissao), (QStringList {QString(), QStringLiteral("ENGENHEIRO ELETRICISTA")}));
    QCOMPARE(d.CombContadoDD->itemText(0), QStringLiteral("--"));
    QCOMPARE(ItensCombo(d.CombContatoTipoOperadora),
             (QStringList {QString(), QStringLiteral("CLARO"), QStringLiteral("VIVO")}));
    QCOMPARE(d.BtnRespCargo->toolTip(), QStringLiteral("Adicionar Cargo"));
    d.grab().save(PastaSaidaTestes() + QStringLiteral("/frmContatoAdicional.png"));
}

void TestFrmAdicionaTelefone::contatoSoONomeEObrigatorio()
{
    TFormContatoAdicional d;
    d.show();
    d.CarregarItens();
    d.BtnOK->click();
    QCOMPARE(Respostas().Textos(), QStringList {QStringLiteral("Por favor, defina o nome do contato.")});
    QCOMPARE(Respostas().chamadas[0].titulo, QStringLiteral("Informação em branco"));
    QVERIFY(d.isVisible());
    // Drops the message from the first click; otherwise the isEmpty check after the second would
    // fail.
    Respostas().Limpar();
    d.EdtContatoNome->setText(QStringLiteral("Joana"));
    // Profession, phone and e-mail are still untouched, so acceptance here shows that the name
    // alone is enough.
    d.BtnOK->click();
    QVERIFY(Respostas().chamadas.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below for the
// slots to be found and the test to link.
TAVOLITE_TEST_MAIN(TestFrmAdicionaTelefone)
#include "tst_frmadicionatelefone.moc"

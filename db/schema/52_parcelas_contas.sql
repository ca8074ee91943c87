-- Installments and receipt files of both kinds of account: contaID names a tb_Contas_Pagar row
-- when tipoConta is 'CP', a tb_Contas_Receber row when 'CR'. An open installment has no payment
-- date and pago 0.
CREATE TABLE tb_Parcelas_Contas (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    tipoConta TEXT NOT NULL,
    contaID INTEGER NOT NULL,
    parcela INTEGER,
    dataVencimento TEXT,
    dataPagamento TEXT,
    pago INTEGER NOT NULL DEFAULT 0,
    valor REAL
);
-- An account's installments, and the lists' counts of paid and late ones per account.
CREATE INDEX ix_Parcelas_Contas_conta ON tb_Parcelas_Contas (tipoConta, contaID, pago, dataVencimento);
-- The statement's sums read only the rows they add up, each from the smallest index that holds
-- them: open installments by due date (future and late ones; open values of a period) and paid
-- ones by payment date (balances). The condition's column closes each, so the index alone answers.
CREATE INDEX ix_Parcelas_Contas_abertas ON tb_Parcelas_Contas (tipoConta, dataVencimento, valor, pago)
WHERE pago = 0;
CREATE INDEX ix_Parcelas_Contas_sem_pagamento ON tb_Parcelas_Contas (tipoConta, dataVencimento, valor, dataPagamento)
WHERE dataPagamento IS NULL;
CREATE INDEX ix_Parcelas_Contas_pagas ON tb_Parcelas_Contas (tipoConta, dataPagamento, valor)
WHERE dataPagamento IS NOT NULL;

CREATE TABLE tb_DocComprovante (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    contaID INTEGER NOT NULL,
    tipoConta TEXT NOT NULL,
    nomeOrigem TEXT,
    nomeAcesso TEXT,
    descricaoDocumento TEXT
);
CREATE INDEX ix_DocComprovante_conta ON tb_DocComprovante (tipoConta, contaID);

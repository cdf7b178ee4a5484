Window WINDOW('Customers'),AT(,,200,100),FONT('Segoe UI',8)
  PROMPT('&Name:'),AT(8,8)
  LIST,FORMAT('80L(2)|M~Name~@s20@' & |
   '60R(2)|M~Total~@n10.2@')
  MESSAGE('Line<13,10>next *{3}','',ICON:Question) ! done

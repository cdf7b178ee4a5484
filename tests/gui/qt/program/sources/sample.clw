! The sample program's windows and texts as an application's source declares them: what the
! source manager imports into a language file for vx_sample (README, "The programs").
  PROGRAM

  MAP
Main     PROCEDURE
Browse   PROCEDURE
Form     PROCEDURE
  END

Changes  LONG

  CODE
  Main

Main PROCEDURE
AppFrame APPLICATION('Sample Frame'),AT(0,0,400,250),RESIZE,TIMER(100),STATUS(-1,80)
           MENUBAR
             MENU('&File')
               ITEM('&Browse'),USE(?BrowseItem),MSG('Browse the items')
               ITEM('&Statistics'),USE(?StatisticsItem)
               ITEM('E&xit'),USE(?ExitItem)
             END
           END
           TOOLBAR
             BUTTON('Browse'),USE(?BrowseButton),TIP('Browse the items')
           END
         END
  CODE
  OPEN(AppFrame)
  ACCEPT
    CASE ACCEPTED()
    OF ?BrowseItem OROF ?BrowseButton
      START(Browse, 25000)
    OF ?StatisticsItem
      AppFrame{PROP:StatusText, 1} = TRANSLATESTRING('Changes:') & ' ' & Changes
    OF ?ExitItem
      POST(EVENT:CloseWindow)
    END
  END

Browse PROCEDURE
BrowseWindow WINDOW('Browse Items'),AT(10,10,300,150),MDI
           LIST,AT(4,4,290,110),USE(?LIST),FORMAT('80L(2)|M~Name~@s20@20R(2)~Qty~@n5@60R(2)~Price~@n-12.2@60R(2)~Delivered~@d6@')
           BUTTON('&Change'),USE(?CHANGE)
           BUTTON('&Delete'),USE(?DELETE)
           BUTTON('&Close'),USE(?CLOSE)
         END
  CODE
  OPEN(BrowseWindow)
  ACCEPT
    CASE ACCEPTED()
    OF ?CHANGE
      Form
    OF ?DELETE
      IF MESSAGE(MERGE('Delete %1?|Sure?', ItemName), 'Confirm', ICON:Question, |
                 BUTTON:Yes + BUTTON:No, BUTTON:No) = BUTTON:Yes
        DELETE(Items)
      END
    OF ?CLOSE
      POST(EVENT:CloseWindow)
    END
  END

Form PROCEDURE
FormWindow WINDOW('Change Item'),CENTER,MODAL
           PROMPT('&Name:'),USE(?NAMEPROMPT)
           ENTRY(@s20),USE(?NAME)
           PROMPT('&Quantity:'),USE(?QTYPROMPT)
           SPIN(@n5),USE(?QTY)
           BUTTON('&OK'),USE(?OK),DEFAULT
           BUTTON('Cancel'),USE(?CANCEL)
         END
  CODE
  OPEN(FormWindow)
  ACCEPT
  END
